#include <stdexcept>

#include "stage/director.h"
#include "stage/display/badge.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/windows/end_of_stage.h"
#include "stage/windows/game_over_menu.h"
#include "stage/windows/key_exchange.h"
#include "stage/windows/merchant.h"
#include "stage/windows/pause_menu.h"
#include "stage/windows/revive.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// The card as a mouse player sees it, with the close button's plate.
void howToPlay(Scene& scene) {
  scene.enterStage(1);
  scene.wait(1_s);
  scene.shoot("how_to_play");
}

// The other heroes' pages, as a gamepad player sees them.
void howToPlayPages(Scene& scene) {
  scene.plugInPad();
  for (const auto& [hero, name] : {std::pair{Hero::ninja, "how_to_play_ninja"},
                                   {Hero::mage, "how_to_play_mage"},
                                   {Hero::dragon, "how_to_play_dragon"}}) {
    scene.enterStage(1, hero);
    scene.wait(1_s);
    scene.shoot(name);
  }
}

// Beats the boss of a stage at once and walks the hero off.
void win(Scene& scene, int stage) {
  scene.plugInPad();
  scene.enterStage(stage);
  scene.game.coins = 4711;
  scene.game.points = 23456;
  auto& director = scene.the<p_mobboss>();
  director.KoCount = 17;
  director.KoTotal = 125;
  auto& controller = scene.the<p_level_controller>();
  controller.completeStage();
  controller.scheduleWalkOff();
  if (!scene.waitFor<wnd_endstage>(30_s)) throw std::runtime_error("the stage did not end");
}

void endOfStage(Scene& scene) {
  win(scene, 4);
  scene.wait(1.3_s);
  scene.shoot("end_of_stage_unrolling");
  scene.wait(1.2_s);
  scene.shoot("end_of_stage");
}

void endOfLastStage(Scene& scene) {
  win(scene, 8);
  scene.wait(3_s);
  scene.shoot("end_of_stage_8");
}

// A stage a little way in, with a hero who has gold and keys to spend.
void fightOn(Scene& scene, Hero hero = Hero::hero) {
  scene.enterStage(3, hero);
  scene.game.coins = 2750;
  scene.game.keys = 12;
  scene.wait(3_s);
}

// The pause menu as a gamepad player sees it, and the key exchange opened from it.
void pause(Scene& scene) {
  scene.plugInPad();
  fightOn(scene);
  scene.tap(PadButton::start);
  scene.wait(0.2_s);
  scene.shoot("pause");
  scene.tap(PadButton::down);
  scene.tap(PadButton::down);
  scene.tap(PadButton::down);
  scene.tap(PadButton::a);
  scene.wait(0.5_s);
  scene.shoot("pause_key_exchange");
}

void die(Scene& scene) {
  scene.game.health = 0;
  scene.the<p_player>().takeHit(0, nullptr);
  if (!scene.waitFor<obj_menu_gameover>(5_s)) throw std::runtime_error("no game over");
  scene.wait(0.5_s);
}

// The game-over menu and the revive window, as a mouse player sees them.
void gameOver(Scene& scene) {
  fightOn(scene);
  die(scene);
  scene.shoot("game_over");
  scene.click<obj_pause_revive>();
  scene.wait(0.5_s);
  scene.shoot("revive");
}

// The revive window for a gamepad player who has spent the gold since it opened.
void reviveByPad(Scene& scene) {
  scene.plugInPad();
  fightOn(scene);
  die(scene);
  scene.tap(PadButton::a);
  scene.wait(0.5_s);
  scene.game.coins = 3;
  scene.tap(PadButton::right);
  scene.shoot("revive_pad");
}

// Opens the shop as the level-up badge does.
void openShop(Scene& scene) {
  scene.game.showLVLup = true;
  scene.the<btn_lvlup>().openShop();
  scene.wait(0.5_s);
}

// The shop of each hero, as a gamepad player sees it.
void shops(Scene& scene) {
  scene.plugInPad();
  for (const auto& [hero, name] : {std::pair{Hero::hero, "shop_hero"},
                                   {Hero::ninja, "shop_ninja"},
                                   {Hero::mage, "shop_mage"},
                                   {Hero::dragon, "shop_dragon"}}) {
    fightOn(scene, hero);
    openShop(scene);
    scene.shoot(name);
  }
}

// A purchase made, another ware described, as a mouse player sees it; then the key exchange over
// the shop.
void shopForTheMouse(Scene& scene) {
  fightOn(scene);
  openShop(scene);
  const auto& tiles = scene.game.all<p_btn_merchant>();
  std::vector<const p_btn_merchant*> shelf;
  for (const p_btn_merchant& tile : tiles) shelf.push_back(&tile);
  scene.click(*shelf[0]);
  scene.wait(0.6_s);
  scene.click(*shelf[1]);
  scene.wait(0.6_s);
  scene.click(*shelf[1]);
  scene.wait(0.6_s);
  scene.click(*shelf[3]);
  scene.wait(0.5_s);
  scene.shoot("shop_bought");
  scene.the<obj_merchant_ui>().openKeyExchange();
  scene.wait(0.5_s);
  scene.shoot("shop_key_exchange");
  scene.click<btn_ex_close>();
  scene.wait(0.5_s);
  scene.shoot("shop_more_gold");
}

}  // namespace

Scripts windowScripts() {
  return {howToPlay, howToPlayPages, endOfStage, endOfLastStage, pause,
          gameOver,  reviveByPad,    shops,      shopForTheMouse};
}

}  // namespace drel
