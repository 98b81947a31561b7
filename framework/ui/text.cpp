#include "framework/ui/text.h"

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

}  // namespace drel
