#include <stdexcept>
#include <string>
#include <string_view>

#include "foes/monsters/risers.h"
#include "framework/game_controller.h"
#include "framework/save/options.h"
#include "menus/choice/choice_rows.h"
#include "menus/main_menu/about.h"
#include "menus/main_menu/languages.h"
#include "menus/main_menu/main_buttons.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

ChoiceButton& offer(Scene& scene, std::string_view textKey) {
  for (ChoiceButton& button : scene.game.all<ChoiceButton>()) {
    if (button.choice.textKey == textKey) return button;
  }
  throw std::runtime_error("no choice " + std::string(textKey));
}

void mainMenu(Scene& scene) {
  scene.enter(Room::rm_mainmenu_hd);
  scene.wait(3_s);
  scene.shoot("main");
}

// The parade: the first slime rising through the path, then the walkers on their way across.
void parade(Scene& scene) {
  scene.enter(Room::rm_mainmenu_hd);
  scene.waitFor<m_slime>();
  scene.wait(0.6_s);
  scene.shoot("parade_slime");
  for (const int shot : {1, 2, 3}) {
    scene.wait(12_s);
    scene.shoot("parade_" + std::to_string(shot));
  }
}

// A new game's rows: only quest and the hero are open.
void freshRows(Scene& scene) {
  scene.enter(Room::rm_mainmenu_hd);
  scene.click<btn_Play>();
  scene.waitFor<objModeButtons>();
  scene.wait(0.5_s);
  scene.shoot("modes");
  scene.click(offer(scene, "quest"));
  scene.waitFor<objCharacterButtons>();
  scene.wait(0.5_s);
  scene.shoot("heroes");
}

// Everything bought: a ninja of some standing, with a pad that has stepped to the mage.
void openRows(Scene& scene) {
  Game& game = scene.game;
  scene.waitFor<_mgc>();
  for (const Option lock :
       {Option::Lockmode1, Option::Lockmode3, Option::Lockninja, Option::Lockmage}) {
    game.save.scp_updateOption(lock, 0);
  }
  game.save.scp_updateOption(heroOption(Hero::ninja, Stat::Level), 6);
  scene.plugInPad();
  scene.enter(Room::rm_mainmenu_hd);
  scene.tap(PadButton::a);
  scene.waitFor<objModeButtons>();
  scene.tap(PadButton::right);
  scene.shoot("modes_open");
  scene.tap(PadButton::a);
  scene.waitFor<objCharacterButtons>();
  scene.tap(PadButton::left);
  scene.wait(0.5_s);
  scene.shoot("heroes_open");
}

// The settings on a desktop, with the sound turned down and the full screen on; then the languages.
void settings(Scene& scene) {
  scene.enter(Room::rm_mainmenu_hd);
  scene.game.fx = 4;
  scene.game.music = 0;
  scene.host.fullscreen = true;
  scene.click<btn_Settings>();
  scene.waitFor<objMainSettingsButtons>();
  scene.wait(0.5_s);
  scene.shoot("settings");
  scene.click<btn_Lang>();
  scene.waitFor<objMainLangs>();
  scene.wait(0.5_s);
  scene.shoot("languages");
}

// A tablet has no window to leave; its gamepad has stepped to the languages.
void tabletSettings(Scene& scene) {
  scene.host.reportedSystem = System::iOs;
  scene.plugInPad();
  scene.enter(Room::rm_mainmenu_hd);
  scene.tap(PadButton::down);
  scene.tap(PadButton::down);
  scene.tap(PadButton::a);
  scene.waitFor<objMainSettingsButtons>();
  scene.tap(PadButton::down);
  scene.tap(PadButton::down);
  scene.wait(0.5_s);
  scene.shoot("settings_tablet");
}

// The credits, as they unroll and once they are open.
void credits(Scene& scene) {
  scene.enter(Room::rm_mainmenu_hd);
  scene.click<btn_Settings>();
  scene.waitFor<objMainSettingsButtons>();
  scene.click<btn_About>();
  scene.waitUntil(
      [&scene] { return scene.the<wnd_about>().stage() == wnd_about::Stage::unrolling; });
  scene.wait(15_frames);
  scene.shoot("credits_unrolling");
  scene.waitFor<btn_about_back>();
  scene.wait(0.5_s);
  scene.shoot("credits");
}

}  // namespace

Scripts menuScripts() {
  return {mainMenu, parade, freshRows, openRows, settings, tabletSettings, credits};
}

}  // namespace drel
