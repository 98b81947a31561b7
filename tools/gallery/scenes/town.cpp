#include "framework/game_controller.h"
#include "framework/save/options.h"
#include "menus/choice/choice_rows.h"
#include "menus/town/buildings.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// As a player without a gamepad sees it: the hero's stand and the road out have their boards.
void square(Scene& scene) {
  scene.enter(Room::rm_town_hd);
  scene.wait(2_s);
  scene.shoot("square");
}

// With a gamepad, which has stepped to the bank; the ninja stands on the square.
void squareWithPad(Scene& scene) {
  scene.plugInPad();
  scene.enter(Room::rm_town_hd);
  scene.game.chooseHero(Hero::ninja);
  for (int i = 0; i < 2; ++i) scene.tap(PadButton::left);
  scene.wait(1_s);
  scene.shoot("square_pad");
}

// The mode row from the hero's stand.
void modeRow(Scene& scene) {
  scene.enter(Room::rm_town_hd);
  scene.game.chooseHero(Hero::mage);
  scene.click<btn_adventure>();
  scene.wait(0.5_s);
  scene.shoot("modes");
}

// The hero row from the inn, with the ninja hired.
void heroRow(Scene& scene) {
  scene.waitFor<_mgc>();
  scene.game.save.scp_updateOption(Option::Lockninja, 0);
  scene.enter(Room::rm_town_hd);
  for (TownLabel& label : scene.game.all<TownLabel>()) {
    if (label.plan.textKey == std::string_view("inn")) scene.click(label);
  }
  scene.wait(0.5_s);
  scene.shoot("heroes");
}

}  // namespace

Scripts townScripts() { return {square, squareWithPad, modeRow, heroRow}; }

}  // namespace drel
