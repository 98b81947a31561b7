/*
 * Shows a pulsing medal while a level-up waits and opens the shop on a click or on the release of
 * shift. Both ways lead through `openShop`, which clears the waiting flag that the drawing, the
 * spin and the shop all depend on.
 */
#include "stage/display/badge.h"

#include "framework/ui/text.h"
#include "stage/level_controller.h"
#include "stage/windows/merchant.h"

namespace drel {
namespace {

constexpr Frames spin_delay = 30_s;
constexpr double spin_step = perFrame(360, 0.2_s);

}  // namespace

void btn_lvlup::create() {
  p_gamepad_button::create();
  look.scale = scale / 2;
  depth = depths::display - 1;
  spinTimer.set(spin_delay);
  // Places it at once, since it may be drawn before its first regular step.
  step();
}

void btn_lvlup::startSpin() {
  // The timer is set again even when no level-up waits, so the check repeats.
  do_spin = isLVL();
  spinTimer.set(spin_delay);
}

void btn_lvlup::readKeys() {
  if (game().input.keys().released(Key::shift)) openShop();
}

void btn_lvlup::step() {
  position = Vec2{viewCentreX(), scoreRowY} + scaled(415, -565);
  if (do_spin) look.angle += spin_step;
  // Ends the turn upright, dropping any overshoot past 360.
  if (look.angle >= 360) {
    look.angle = 0;
    do_spin = false;
  }
}

void btn_lvlup::openShop() {
  if (find<p_level_controller>()->transition != 0 || !isLVL()) return;
  if (game().gameover) return fxPlay(snd_cancel);
  if (find<obj_merchant_ui>()) return;
  game().showLVLup = false;
  spawn<obj_merchant_ui>({viewCentreX(), 280 * scale});
}

void btn_lvlup::draw(Canvas& canvas) {
  if (!isLVL() || game().gameover || game().merchant) return;
  // Swells by 0.01 a frame to about 0.25, then shrinks back to about 0, so the medal is drawn at 1
  // to 1.25 times its size.
  sn += snd;
  if (sn <= 0 || sn >= 0.25) snd = -snd;
  canvas.draw(*sprite, position, look.scaled(1 + sn));
  sparkle(colours::orange, position, scaled(64, 64));
  // On the ribbon's face, between its folds, and no taller than the ribbon.
  draw_text_drop_auto(canvas, position + scaled(0, 40), localizedString("levelup"), {.size = 1.85},
                      drawnSize().x * 0.7);
  canvas.draw(spr_gs_y, position - scaled(0, 20));
}

}  // namespace drel
