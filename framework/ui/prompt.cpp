/*
 * Draws a button's glyph at double size and, `textGap` to its right, a label shrunk to `maxWidth`,
 * both measured from the view's left edge.
 */
#include "framework/ui/prompt.h"

#include "framework/ui/text.h"

namespace drel {

void drawPrompt(Canvas& canvas, const Prompt& prompt, std::string_view text, Colour colour) {
  const Vec2 at = prompt.at + Vec2{canvas.view().left, 0};
  canvas.draw(*prompt.glyph, at, {.scale = 2});
  draw_text_drop_auto(
      canvas, at + Vec2{prompt.textGap, 0}, text,
      {.shadow = colours::orange, .colour = colour, .size = 2, .align = Align::left},
      prompt.maxWidth);
}

}  // namespace drel
