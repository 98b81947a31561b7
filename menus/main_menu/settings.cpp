#include "menus/main_menu/settings.h"

#include "framework/game_controller.h"
#include "framework/ui/text.h"
#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"

namespace drel {
namespace {

// The switch and the dial stand on the plank's right end, the number in the middle of the dial.
constexpr Vec2 indicatorPlace = scaled(105, 5);
constexpr double numberSize = 1.35;

// A label ends this short of the switch or the dial.
double reachLeftOf(const Sprite& indicator) {
  return indicatorPlace.x + (indicator.bounds().left - 8) * scale;
}

}  // namespace

void SettingsPlank::create() {
  p_menu_button::create();
  text = localizedString(textKey_);
  vine = ornament_;
  font_scale = p_MenuBacks::font_scale;
}

void btn_FS::create() {
  SettingsPlank::create();
  state = game().platform.isFullscreen();
  sprite = state ? &spr_button_red_hd : &spr_button_hd;
}

void btn_FS::click() {
  state = !state;
  sprite = state ? &spr_button_red_hd : &spr_button_hd;
  game().platform.setFullscreen(state);
  game().fullscreen = state;
  SettingsPlank::click();
}

void btn_FS::draw(Canvas& canvas) {
  SettingsPlank::draw(canvas);
  canvas.draw(state ? sprOn : sprOff, position + indicatorPlace, {.scale = scale});
}

double btn_FS::labelReach() const { return reachLeftOf(sprOn); }

void VolumeButton::create() {
  SettingsPlank::create();
  state = volume();
}

void VolumeButton::click() {
  if (state < maxVolume) {
    ++state;
  } else {
    state = 0;
    silence();
  }
  volume() = state;
  applyVolume();
  send(&_mgc::writeFullSave);
  // After the change, so that the sound's own plank is heard at its new volume.
  SettingsPlank::click();
}

void VolumeButton::draw(Canvas& canvas) {
  SettingsPlank::draw(canvas);
  if (state == 0) {
    canvas.draw(sprOff, position + indicatorPlace, {.scale = scale});
    return;
  }
  canvas.draw(sprOnBlank, position + indicatorPlace, {.scale = scale});
  const Vec2 dialMiddle = Scale(scale).of(sprOnBlank.bounds().centre());
  draw_text_drop(canvas, position + indicatorPlace + dialMiddle, std::to_string(state),
                 {.shadow = colours::orange, .colour = colours::black, .size = numberSize});
}

double VolumeButton::labelReach() const { return reachLeftOf(sprOnBlank); }

void btn_Sound::silence() const { game().platform.audio().stopAllSounds(); }

void btn_Music::silence() const { game().platform.audio().stopMusic(); }

// The tune starts over at the new volume; at 0 none plays.
void btn_Music::applyVolume() const { send(&_mgc::playMenuMusic); }

void btn_About::click() {
  SettingsPlank::click();
  send(&_menuController::openAbout);
}

void btn_Lang::click() {
  SettingsPlank::click();
  send(&_menuController::openLanguages);
}

void objMainSettingsButtons::create() {
  p_MenuBacks::create();
  game().logEvent("Open Settings");
  const auto at = [this](double offset) { return position + scaled(0, offset); };
  // Only a desktop has a window to leave.
  if (game().device == Device::desktop) {
    addChoice<btn_FS>(at(-320));
    addChoice<btn_Sound>(at(-240));
    addChoice<btn_Music>(at(-160));
    addChoice<btn_About>(at(-80));
    addChoice<btn_Lang>(at(0));
  } else {
    addChoice<btn_Sound>(at(-240));
    addChoice<btn_Music>(at(-160));
    addChoice<btn_Lang>(at(-80));
    addChoice<btn_About>(at(0));
  }
  addButton<btn_Back>({roomW - 125 * scale, roomH - 142 * scale});
  selection.applySelection(1);
}

void objMainSettingsButtons::draw(Canvas& canvas) {
  drawPrompt(canvas, prompts::menuA, localizedString("accept_gs"));
  drawPrompt(canvas, prompts::menuB, localizedString("back"));
}

}  // namespace drel
