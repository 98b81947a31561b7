/*
 * Shows two splash pictures in turn and readies the game behind them. Three timers set in `create`
 * drive it: set-up after one frame, the second picture at 1.25 seconds and the main menu at 2.25.
 */
#include "framework/start.h"

#include "framework/effects/flame_sounds.h"
#include "framework/game_controller.h"
#include "framework/records.h"

namespace drel {

void _start::create() {
  publisher_ = load(pic_publisher_splash);
  studio_ = load(pic_studio_splash);
  setUpTimer.set(1_frames);
  studioTimer.set(1.25_s);
  menuTimer.set(2.25_s);
}

void _start::roomStart() {
  Platform& platform = game().platform;
  random().seed(platform.randomSeed());
  game().os = platform.system();
  game().device = scp_device(game().os, platform.deviceKind());
  if (game().os == System::macOs) game().logEvent("Store - OSX");
}

void _start::setUp() {
  shown_ = &publisher_;
  // The save is loaded first, because the language set-up reads and may change its `Lang` option.
  game().loadGame();
  scp_localization_init();
  game().scp_font_setup();
  spawn<_achController>({});
  spawn<flame_SFX>({});
}

// Every run begins in English, whatever the system speaks.
void _start::scp_localization_init() {
  // Just a stored 0, the value of a new file, is replaced; any other number is kept.
  if (game().save.scp_readOption(Option::Lang) == 0) game().save.scp_updateOption(Option::Lang, 1);
  game().logEvent("Set Language OS = " + std::string(game().texts.language().code));
}

void _start::showStudio() {
  spawn<_mgc>({});
  shown_ = &studio_;
}

void _start::draw(Canvas& canvas) {
  // Nothing is drawn until `setUp` has chosen the first picture.
  if (shown_) canvas.draw(*shown_, roomCentre, {.scale = scale});
}

}  // namespace drel
