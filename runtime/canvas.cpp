/*
 * Turns drawing in view coordinates into calls on the video in screen coordinates. Positions are
 * taken from the view's top left corner and then zoomed, while sizes are only zoomed. draw() and
 * write() drop what has no alpha left and cap the rest at 1.
 */
#include "runtime/canvas.h"

#include <algorithm>

namespace drel {
namespace {

constexpr double lineSpacing = 1.1;

template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
  // The `<=` keeps the empty line after a final break: "a#" visits "a" and then an empty line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(Canvas::lineBreak, start), text.size());
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

Canvas::Canvas(Video& video, const Box& view, Font* font)
    : video_(video),
      view_(view),
      zoom_(screenSize.x / view.size().x, screenSize.y / view.size().y),
      font_(font) {}

void Canvas::draw(const Sprite& sprite, Vec2 at, const Look& look) {
  if (look.alpha <= 0 || look.scale.x == 0 || look.scale.y == 0) return;
  // bounds() is not given the angle, so a turned sprite skips this test and is drawn wherever it
  // is.
  if (look.angle == 0 && !sprite.bounds().scaledBy(look.scale).movedBy(at).overlaps(view_)) return;
  Look shown = look.scaled(zoom_);
  // Frames wrap: 5.7 in a sprite of 4 frames is cut to 5 and becomes 1. Negative frames become 0.
  shown.frame = std::max(0, static_cast<int>(look.frame)) % sprite.frames;
  shown.alpha = std::min(look.alpha, 1.0);
  video_.drawSprite(sprite, toScreen(at), shown);
}

void Canvas::draw(const Picture& picture, Vec2 at, const Look& look) {
  if (picture) draw(*picture, at, look);
}

void Canvas::fill(const Box& box, Colour colour) {
  video_.fillBox(Box::from(toScreen({box.left, box.top}), zoom_.of(box.size())), colour);
}

void Canvas::write(std::string_view text, Vec2 at, const TextLook& look) {
  if (!font_ || look.alpha <= 0) return;
  const double lineHeight = font_->size() * lineSpacing * look.scale.y;
  // Three lines have two breaks, so the first line goes one line height above `at`.
  at.y -= static_cast<double>(std::ranges::count(text, lineBreak)) * lineHeight / 2;
  const TextLook shown{look.scale * zoom_, look.colour, std::min(look.alpha, 1.0), look.align};
  forEachLine(text, [&](std::string_view line) {
    if (!line.empty()) video_.drawLine(*font_, line, toScreen(at), shown);
    at.y += lineHeight;
  });
}

double Canvas::textWidth(std::string_view text) const {
  double widest = 0;
  if (font_) {
    forEachLine(text,
                [&](std::string_view line) { widest = std::max(widest, font_->width(line)); });
  }
  return widest;
}

}  // namespace drel
