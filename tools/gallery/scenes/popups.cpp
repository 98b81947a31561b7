#include "menus/town_popups/popups.h"

#include <stdexcept>

#include "framework/game_controller.h"
#include "framework/gamepad.h"
#include "framework/save/options.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/town_popups/stage_select.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// The town with a save of some standing: stages 1 to 3 open, the ninja hired, three records.
void advance(Scene& scene) {
  Game& game = scene.game;
  scene.waitFor<_mgc>();
  SaveStore& save = game.save;
  for (const int stage : {2, 3}) save.scp_updateOption(stageLock(stage), 0);
  save.scp_updateOption(Option::Lockninja, 0);
  for (const int record : {1, 3, 6}) save.scp_updateOption(recordLock(record), 0);
  for (int stage = 1; stage <= 3; ++stage) {
    save.scp_updateScore(stageScore(stage), 4200 * stage + 130);
  }
  save.scp_updateScore(Score::LVL_, 11);
  save.scp_updateScore(Score::Score_, 26340);
  game.level = 3;
  game.keys = 42;
  game.coins = 3750;
}

// The town, which takes up a gamepad if one is plugged in.
void enterTown(Scene& scene) {
  scene.enter(Room::rm_town_hd);
  scp_game_pad_connect(scene.game);
}

void openAndShoot(Scene& scene, void (*open)(Game&), const char* name) {
  enterTown(scene);
  open(scene.game);
  scene.wait(0.5_s);
  scene.shoot(name);
}

// A new game, as a mouse player sees each popup: the ways on show as plates.
void freshPopups(Scene& scene) {
  scene.waitFor<_mgc>();
  scene.game.coins = 1200;
  for (const auto& [open, name] : {std::pair{&openStageSelect, "stage_select"},
                                   {&openKeyBank, "key_bank"},
                                   {&openHirePopup, "hire"},
                                   {&openQuestBoard, "quests"},
                                   {&openDeedsBoard, "deeds"}}) {
    openAndShoot(scene, open, name);
  }
}

// Further on, with a gamepad: the bottom line shows the prompts.
void advancedPopups(Scene& scene) {
  advance(scene);
  scene.plugInPad();
  for (const auto& [open, name] : {std::pair{&openStageSelect, "stage_select_pad"},
                                   {&openKeyBank, "key_bank_pad"},
                                   {&openHirePopup, "hire_pad"},
                                   {&openQuestBoard, "quests_pad"},
                                   {&openDeedsBoard, "deeds_pad"}}) {
    openAndShoot(scene, open, name);
  }
}

// Stage 4 bought: the notice tells of it, and stage 5 goes on sale.
void stageBought(Scene& scene) {
  advance(scene);
  enterTown(scene);
  openStageSelect(scene.game);
  if (!scene.waitFor<objStageSelect>(1_s)) throw std::runtime_error("no stage select");
  for (p_stage_select_button& tile : scene.game.all<p_stage_select_button>()) {
    if (tile.tid == 4) scene.click(tile);
  }
  scene.shoot("stage_select_for_sale");
  scene.click<btn_stage_buy>();
  scene.wait(0.5_s);
  scene.shoot("stage_select_bought");
}

// The bank as the main menu opens it.
void menuBank(Scene& scene) {
  scene.host.reportedSystem = System::android;
  scene.enter(Room::rm_mainmenu_hd);
  scene.the<_menuController>().openKeyBank();
  scene.wait(1_s);
  scene.shoot("key_bank_menu");
}

}  // namespace

Scripts popupScripts() { return {freshPopups, advancedPopups, stageBought, menuBank}; }

}  // namespace drel
