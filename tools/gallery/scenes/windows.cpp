#include <stdexcept>

#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/windows/end_of_stage.h"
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

}  // namespace

Scripts windowScripts() { return {howToPlay, howToPlayPages, endOfStage, endOfLastStage}; }

}  // namespace drel
