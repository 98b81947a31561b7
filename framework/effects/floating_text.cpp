/*
 * The text rises at a fixed speed until its timer destroys it, and each draw lowers its alpha.
 */
#include "framework/effects/floating_text.h"

#include "framework/ui/text.h"

namespace drel {

void vfx_floating_text::create() {
  depth = depths::effect;
  velocity = scaled(0, -6);
  timeToLive.set(1_s);
}

void vfx_floating_text::draw(Canvas& canvas) {
  if (spr) canvas.draw(*spr, position - scaled(0, 64), {.scale = scale, .alpha = look.alpha});
  draw_text_drop(canvas, position, text, {.colour = color, .size = 2, .alpha = look.alpha});
  // Thirty draws take 0.999 off the alpha.
  look.alpha -= 0.0333;
}

}  // namespace drel
