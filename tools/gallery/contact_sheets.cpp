/*
 * Draws the sprites frame by frame onto as many sheets as they need and hands each sheet to the
 * studio as one shot. The layout is worked out in full first, from the sizes of the frames and the
 * widths of the names; the drawing then uses the same font, scales and corners, so a change to the
 * size of a strip must be made in both.
 */
#include "tools/gallery/contact_sheets.h"

#include <algorithm>

#include "framework/assets.h"
#include "framework/layout.h"
#include "tools/gallery/studio.h"

namespace drel {
namespace {

constexpr double gap = 14;
constexpr double captionSize = 20;
constexpr Vec2 largestStrip{screenSize.x - 2 * gap, 320};
constexpr Colour paper{92, 104, 122};
constexpr Colour frameColour{112, 126, 146};

// A sprite's frames side by side, under its name.
struct Strip {
  const Sprite* sprite;
  Scale scale;
  Vec2 corner;
};
using Sheet = std::vector<Strip>;

// As the player sees it, unless that is too large for a sheet.
Scale shownScale(const Sprite& sprite) {
  const Scale squash{screenSize.x / roomW, screenSize.y / roomH};
  const Scale seen = sprite.onScreenLayer ? sprite.usualScale : sprite.usualScale * squash;
  const Vec2 size = seen.of(sprite.size);
  // One factor for both directions keeps the proportions, and the 1.0 keeps small sprites from
  // growing: a single frame seen 640 high is halved to fit 320, unless its width asks for less
  // still.
  return seen * std::min({1.0, largestStrip.x / (size.x * sprite.frames), largestStrip.y / size.y});
}

std::vector<Sheet> layOut(Font& font) {
  std::vector<Sheet> sheets(1);
  Vec2 next{gap, gap};
  double rowHeight = 0;
  for (const Sprite* sprite : allSprites()) {
    const Scale scale = shownScale(*sprite);
    const Vec2 frame = scale.of(sprite->size);
    const Vec2 size{std::max(frame.x * sprite->frames, font.width(sprite->name)),
                    frame.y + captionSize};
    if (next.x + size.x > screenSize.x) {
      next = {gap, next.y + rowHeight + gap};
      rowHeight = 0;
    }
    // Tested after the wrap, since that moves the strip down. A strip taller than those before it
    // can also run over the bottom in the middle of a row, and then starts the new sheet at its
    // corner.
    if (next.y + size.y > screenSize.y) {
      sheets.emplace_back();
      next = {gap, gap};
      rowHeight = 0;
    }
    sheets.back().push_back({sprite, scale, next});
    next.x += size.x + gap;
    rowHeight = std::max(rowHeight, size.y);
  }
  return sheets;
}

void outline(Video& video, const Box& box, Colour colour) {
  video.fillBox({box.left, box.top, box.right, box.top + 1}, colour);
  video.fillBox({box.left, box.bottom - 1, box.right, box.bottom}, colour);
  video.fillBox({box.left, box.top, box.left + 1, box.bottom}, colour);
  video.fillBox({box.right - 1, box.top, box.right, box.bottom}, colour);
}

void drawStrip(Video& video, Font& font, const Strip& strip) {
  const auto& [sprite, scale, corner] = strip;
  video.drawLine(font, sprite->name, corner + Vec2{0, captionSize / 2}, {.align = Align::left});
  const Vec2 size = scale.of(sprite->size);
  for (int frame = 0; frame < sprite->frames; ++frame) {
    const Vec2 origin = corner + Vec2{size.x * frame, captionSize} + scale.of(sprite->origin);
    video.fillBox(sprite->bounds().scaledBy(scale).movedBy(origin), frameColour);
    video.drawSprite(*sprite, origin, {.frame = static_cast<double>(frame), .scale = scale});
    // The mask and the cross at the origin come after the sprite, which could cover them
    // otherwise.
    outline(video, sprite->mask.scaledBy(scale).movedBy(origin), colours::green);
    video.fillBox(Box{-6, -1, 6, 1}.movedBy(origin), colours::magenta);
    video.fillBox(Box{-1, -6, 1, 6}.movedBy(origin), colours::magenta);
  }
}

}  // namespace

void shootContactSheets(Studio& studio) {
  const std::unique_ptr<Font> font = studio.loadFont("Drel.ttf", captionSize);
  int number = 0;
  for (const Sheet& sheet : layOut(*font)) {
    ++number;
    studio.shoot((number < 10 ? "sheet_0" : "sheet_") + std::to_string(number), [&] {
      studio.beginFrame();
      studio.fillBox(Box::from({}, screenSize), paper);
      for (const Strip& strip : sheet) drawStrip(studio, *font, strip);
      studio.endFrame();
    });
  }
}

}  // namespace drel
