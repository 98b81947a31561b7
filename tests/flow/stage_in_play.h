#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "stage/arena.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "tests/test_game.h"

namespace drel {

// A stage just opened, in quest mode, or in rampage for the dragon.
class StageInPlay : public TestGame {
 public:
  explicit StageInPlay(int stage = 2, Hero hero = Hero::hero, std::string_view gameKeys = "")
      : TestGame(gameKeys) {
    enterStage(stage, hero);
  }

  p_level_controller& controller() { return the<p_level_controller>(); }
  p_player& hero() { return the<p_player>(); }
  p_mobboss& director() { return the<p_mobboss>(); }

  // Nothing hurts the hero from now on, the time limit of a boss fight included.
  void shieldHero() {
    hero().invuln = true;
    hero().canhit = false;
  }
  void killHero() {
    game.health = 0;
    hero().takeHit(0, nullptr);
  }

  // Ticks until the condition holds and says how many it took; -1 if it still does not after
  // `limit`.
  int ticksUntil(const std::function<bool()>& condition, Frames limit = 10_s) {
    for (int ticks = 0; ticks <= limit.whole(); ++ticks) {
      if (condition()) return ticks;
      tick();
    }
    return -1;
  }

  // The x of the walls that stand now, in half-size units, from left to right.
  std::vector<double> walls() {
    std::vector<double> xs;
    for (const obj_lvl_wall& wall : game.all<obj_lvl_wall>()) xs.push_back(wall.position.x / scale);
    std::ranges::sort(xs);
    return xs;
  }
};

}  // namespace drel
