/*
 * Writes text twice, shadow first, after fitting its size to the room given; both fitting
 * functions measure it at `style.size` and end in `draw_text_drop`.
 */
#include "framework/ui/text.h"

#include <algorithm>

namespace drel {

void draw_text_drop(Canvas& canvas, Vec2 at, std::string_view text, const TextStyle& style) {
  const double drop = 2 * style.size;
  canvas.write(text, at + Vec2{drop, drop}, {style.size, style.shadow, style.alpha, style.align});
  canvas.write(text, at, {style.size, style.colour, style.alpha, style.align});
}

void draw_text_drop_auto(Canvas& canvas, Vec2 at, std::string_view text, TextStyle style,
                         double maxWidth) {
  const double width = canvas.textWidth(text) * style.size;
  if (width > maxWidth) style.size *= maxWidth / width;
  draw_text_drop(canvas, at, text, style);
}

void draw_text_drop_between(Canvas& canvas, Vec2 at, std::string_view text, TextStyle style,
                            double left, double right) {
  const double room = right - left;
  const double width = canvas.textWidth(text) * style.size;
  if (width > room) style.size *= room / width;
  // `width` is still the unshrunk one, so it is capped at the room. A text 80 wide at x 120,
  // between 100 and 300, is centred on 140; one 400 wide is halved in size and lands on 200.
  const double half = std::min(width, room) / 2;
  at.x = std::clamp(at.x, left + half, right - half);
  style.align = Align::centre;
  draw_text_drop(canvas, at, text, style);
}

}  // namespace drel
