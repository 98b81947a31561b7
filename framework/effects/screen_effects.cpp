/*
 * Both effects cover the view with one stretched sprite and change their alpha after each draw, so
 * their pace follows the draws.
 */
#include "framework/effects/screen_effects.h"

namespace drel {

void coverView(Canvas& canvas, const Sprite& fill, double alpha) {
  const Vec2 size = canvas.view().size();
  const Scale stretch{std::ceil(size.x / fill.size.x) + 1, std::ceil(size.y / fill.size.y) + 1};
  canvas.draw(fill, canvas.view().centre(), {.scale = stretch, .alpha = alpha});
}

void vfx_room_flash::create() {
  depth = depths::flash;
  fxPlay(snd_flash, -10);
}

void vfx_room_flash::drawScreen(Canvas& canvas) {
  coverView(canvas, spr_white, f_start);
  f_start += f_incrament;
  if (f_start >= 1) {
    // The eleventh draw brings 1.0989, which becomes 0.9001 before the fall begins.
    f_start = 1 - f_incrament;
    f_incrament = -f_incrament;
  } else if (f_start <= 0) {
    destroy();
  }
}

void vfx_screenfade::draw(Canvas& canvas) {
  constexpr double rounding = 1e-9;
  coverView(canvas, spr_black, f_start);
  f_start += f_incrament;
  if (f_start >= f_dest - rounding) {
    // With target 1 and step 0.05 it stays at 0.95 until `fadeOut` turns the step negative.
    f_start = f_dest - f_incrament;
  } else if (f_start <= rounding) {
    destroy();
  }
}

}  // namespace drel
