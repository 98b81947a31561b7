/*
 * Turns positions on the game's fixed screen into window pixels and gives them to SDL's renderer.
 * beginFrame() settles whether the frame is drawn at all and where the screen lies in the window,
 * and the draws up to endFrame() rely on both. Sprites and letters become textured quads that end
 * in paint(), while boxes are filled directly.
 */
#include "runtime/sdl/sdl_video.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/sdl_font.h"

namespace drel {
namespace {

// Clockwise from the top left. paint() pairs the corners with the texture's in this order, and
// drawSprite() measures the sides from it.
std::array<Vec2, 4> cornersOf(const Box& box) {
  return {
      {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

// Two edges that meet halfway across a pixel must go the same way, rounding errors or not.
Vec2 nearestPixel(Vec2 point) {
  // The extra sliver settles near ties: 10.4999999 and 10.5 both give 11, where a plain half would
  // send the first to 10.
  constexpr double half = 0.5 + 1e-4;
  return {std::floor(point.x + half), std::floor(point.y + half)};
}

int wholePixels(double length) {
  constexpr double largest = 2048;
  return static_cast<int>(std::clamp(std::round(length), 1.0, largest));
}

}  // namespace

SdlVideo::SdlVideo(SdlWindow& window, const std::filesystem::path& dataFolder)
    : window_(window),
      renderer_(window.renderer()),
      letterbox_(window.letterbox()),
      sprites_(renderer_, dataFolder),
      fonts_(dataFolder),
      glyphs_(renderer_) {}

void SdlVideo::beginFrame() {
  // Comes before the early return, so that unheld sprites also age and are freed while the window
  // is minimised.
  sprites_.nextFrame();
  watched_ = isWatched();
  if (!watched_) return;
  letterbox_ = window_.letterbox();
  const Box& area = letterbox_.area();
  const SDL_Rect clip{static_cast<int>(area.left), static_cast<int>(area.top),
                      static_cast<int>(area.size().x), static_cast<int>(area.size().y)};
  // Clearing ignores the clip, so the bars around the screen turn black too. The clip then keeps
  // sprites that overhang the screen out of them.
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  SDL_RenderSetClipRect(&renderer_, &clip);
}

void SdlVideo::endFrame() {
  if (watched_) SDL_RenderPresent(&renderer_);
}

void SdlVideo::drawSprite(const Sprite& sprite, Vec2 at, const Look& look) {
  if (!watched_) return;
  // May wait for the file to be decoded. The frame number loses its fraction, so 2.7 draws frame
  // 2.
  FrameImage* image = sprites_.frame(sprite, static_cast<int>(look.frame));
  if (!image) return;

  const Box part =
      image->part().scaledBy({sprite.size.x, sprite.size.y}).movedBy(Vec2{} - sprite.origin);
  const Vec2 across = polar(1, look.angle);
  const Vec2 down{-across.y, across.x};
  Quad quad = cornersOf(part);
  for (Vec2& corner : quad) {
    const Vec2 scaled = look.scale.of(corner);
    corner = letterbox_.toWindow(at + across * scaled.x + down * scaled.y);
  }
  // Measured after scaling and zooming, along the sides, so the size in window pixels is right for
  // a turned sprite too.
  const Vec2 shown{(quad[1] - quad[0]).length(), (quad[3] - quad[0]).length()};

  // On whole pixels a picture at its own size stays sharp, and backdrops join without a seam.
  const bool atOwnSize = (shown - image->pixels()).length() < 0.01;
  // A turned quad is left alone, since rounding its corners one by one would bend it.
  if (look.angle == 0 && (atOwnSize || image->isOpaque())) {
    std::ranges::transform(quad, quad.begin(), nearestPixel);
  }
  paint(image->textureFor(renderer_, shown), quad, look.tint, look.alpha, image->isOpaque());
}

void SdlVideo::fillBox(const Box& box, Colour colour) {
  if (!watched_) return;
  const Vec2 corner = nearestPixel(letterbox_.toWindow({box.left, box.top}));
  // The size is taken between rounded corners, so boxes that share an edge still meet. Edges at
  // 10.4 and 20.6 become 10 and 21, 11 pixels wide, though the width of 10.2 alone would round to
  // 10.
  const Vec2 size = nearestPixel(letterbox_.toWindow({box.right, box.bottom})) - corner;
  const SDL_FRect rectangle{static_cast<float>(corner.x), static_cast<float>(corner.y),
                            static_cast<float>(size.x), static_cast<float>(size.y)};
  SDL_SetRenderDrawColor(&renderer_, colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRectF(&renderer_, &rectangle);
}

void SdlVideo::drawLine(Font& font, std::string_view line, Vec2 at, const TextLook& look) {
  // Pixels to the em, across and down: scale 1, zoom 0.5 and size 48 give 24. Text under one pixel
  // is skipped.
  const Scale em = look.scale * letterbox_.zoom() * font.size();
  if (!watched_ || em.x < 1 || em.y < 1) return;
  // Holds only for fonts that came from this class's loadFont().
  auto& ours = static_cast<SdlFont&>(font);
  const auto [letters, width] = ours.layOut(line);

  const double before = look.align == Align::left ? 0 : look.align == Align::centre ? 0.5 : 1;
  // Rounding the start first keeps the letters' spacing still while the line moves.
  const Vec2 start =
      nearestPixel(letterbox_.toWindow(at) + em.of({-width * before, ours.capitalHeight() / 2}));
  for (const auto& [face, character, pen] : letters) {
    const EmSize size{wholePixels(em.x * face->narrowing()), wholePixels(em.y)};
    const auto& [texture, box] = glyphs_.get(*face, character, size);
    const Quad quad = cornersOf(box.movedBy(nearestPixel(start + Vec2{pen * em.x, 0})));
    paint(texture.get(), quad, look.colour, look.alpha, false);
  }
}

void SdlVideo::paint(SDL_Texture* texture, const Quad& quad, Colour tint, double alpha,
                     bool opaque) {
  if (!texture) return;
  static constexpr std::array<SDL_FPoint, 4> textureCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  static constexpr std::array triangles{0, 1, 2, 0, 2, 3};
  const SDL_Color colour{tint.red, tint.green, tint.blue,
                         static_cast<Uint8>(std::lround(alpha * SDL_ALPHA_OPAQUE))};
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const SDL_FPoint position{static_cast<float>(quad[i].x), static_cast<float>(quad[i].y)};
    vertices[i] = {position, colour, textureCorners[i]};
  }
  const bool covers = opaque && colour.a == SDL_ALPHA_OPAQUE;
  // Set at each draw because the mode stays with the texture, and the same picture may be solid
  // now and faded next.
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(&renderer_, texture, vertices.data(), vertices.size(), triangles.data(),
                     triangles.size());
}

}  // namespace drel
