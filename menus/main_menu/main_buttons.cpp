#include "menus/main_menu/main_buttons.h"

#include <array>
#include <span>
#include <utility>

#include "menus/main_menu/menu_controller.h"

namespace drel {
namespace {

// Where the planks hang below the anchor, top to bottom. macOS has a fifth, and so hangs higher.
constexpr std::array<double, 4> fourPlanks{-240, -160, -80, 0};
constexpr std::array<double, 5> fivePlanks{-300, -220, -140, -60, 20};

// Windows, Linux and any system not known to sell keys quit from the fourth plank.
bool sellsKeys(System os) {
  return os != System::windows && os != System::gnuLinux && os != System::unknown;
}

}  // namespace

void MainMenuButton::create() {
  DelayedButton::create();
  // A plank shows itself, with or without a gamepad.
  pictureless = false;
  sprite = &spr_button_hd;
  text = localizedString(textKey_);
  vine = ornament_;
  font_scale = p_MenuBacks::font_scale;
}

void btn_Play::act() { send(&_menuController::openModeChoice); }

void btn_Village::act() {
  if (std::exchange(do_once, true)) return;
  game().goToRoom(Room::rm_town_hd);
  game().logEvent("Main Menu to Town");
}

void btn_Settings::act() { send(&_menuController::openSettings); }

void btn_Gamecenter::act() {
  if (opensKeyBank_) {
    send(&_menuController::openKeyBank);
  } else {
    world().endGame();
  }
}

void objMainButtons::create() {
  p_MenuBacks::create();
  const System os = game().os;
  const auto at = [this](double offset) { return position + scaled(0, offset); };
  const bool macOs = os == System::macOs;
  const std::span<const double> offsets = macOs ? std::span<const double>(fivePlanks) : fourPlanks;
  addChoice<btn_Play>(at(offsets[0]));
  addChoice<btn_Village>(at(offsets[1]));
  addChoice<btn_Settings>(at(offsets[2]));
  addChoice<btn_Gamecenter>(at(offsets[3]), sellsKeys(os));
  if (macOs) addChoice<btn_osx_exit>(at(offsets[4]));
  selection.applySelection(1);
}

void objMainButtons::draw(Canvas& canvas) {
  drawPrompt(canvas, prompts::menuA, localizedString("accept_gs"));
}

void btn_Back::create() {
  DelayedButton::create();
  text = localizedString("back");
}

// Back always leads to the main buttons, whichever panel or window was open.
void btn_Back::act() {
  game().destroyAll<p_window>();
  send(&_menuController::showMainButtons);
}

}  // namespace drel
