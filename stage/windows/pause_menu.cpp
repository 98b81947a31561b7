/*
 * Opens the pause menu over the stage and clears up after it. create() saves the run, then lays
 * out the title, the planks and a fade. Resuming by plank or by pad ends in dismiss(), and
 * destroyed() takes away the title, the key exchange and the fade.
 */
#include "stage/windows/pause_menu.h"

#include "framework/effects/screen_effects.h"
#include "stage/windows/key_exchange.h"
#include "stage/windows/merchant.h"

namespace drel {

void obj_menu_pause::create() {
  // Saved before anything else, the stage as it stood is safe whatever the player does next.
  game().saveGame();
  game().logEvent("Pause", runValues({{"Gold", game().coins}, {"Level", game().lvl}}));
  // Sets xbase, by which the title and the planks below are placed, so it must come before them.
  StageMenu::create();
  bp = spawn<obj_pause>({xbase, 120 * scale}, *this);
  br = addPlank<obj_pause_resume>(0, *this);
  addPlank<obj_pause_restart>(1, *this);
  addPlank<obj_pause_town>(2, *this);
  addPlank<obj_pause_exchange>(3, [this] { openKeyExchange(); });
  fade = spawn<vfx_screenfade>(position, 0.7);
  selection.applySelection(1);
}

void obj_menu_pause::dismiss() {
  if (takesChoices() && !find<obj_merchant_ui>()) destroy();
}

void obj_menu_pause::openKeyExchange() {
  if (takesChoices()) exchange = spawn<objKeyExchange>({viewCentreX(), roomH / 3});
}

void obj_menu_pause::readPad(const Pad& pad) {
  // Goes through the plank, so B and select obey dismiss() just as a click does.
  if (br && (pad.released(PadButton::b) || pad.released(PadButton::select))) br->click();
}

void obj_menu_pause::destroyed() {
  StageMenu::destroyed();
  bp.destroy();
  exchange.destroy();
  if (fade) fade->fadeOut();
}

void obj_pause::create() {
  depth = depths::window;
  look.tint = colours::green;
  fxPlay(snd_pause);
}

void obj_pause::draw(Canvas& canvas) {
  if (menu_ && menu_->visible) BlinkingSign::draw(canvas);
}

}  // namespace drel
