#pragma once

#include "foes/foe.h"
#include "foes/spawner.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "tests/test_game.h"

namespace drel {

enum class Gamepad { none, plugged };

// A stage after its opening, with the hero standing on the floor and no wave to disturb him:
// the foes that a test wants, it makes itself. By default it waits out the opening's first second.
class StageHero : public TestGame {
 public:
  explicit StageHero(std::string_view gameKeys = "", Hero hero = Hero::hero,
                     Gamepad pad = Gamepad::none, Frames settle = 1_s)
      : TestGame(gameKeys) {
    if (pad == Gamepad::plugged) plugInPad();
    enterStage(2, hero);
    pass(settle);
  }

  p_player& hero() { return the<p_player>(); }
  p_level_controller& controller() { return the<p_level_controller>(); }
  p_mobboss& director() { return the<p_mobboss>(); }

  // Lets time go by while the waves stay away.
  void pass(Frames time) {
    for (int left = time.whole(); left > 0; --left) {
      game.destroyAll<p_spawner>();
      tick();
    }
  }
  // Runs until the condition holds, with the waves kept away; false if it does not in time.
  bool passUntil(const std::function<bool()>& condition, Frames limit = 10_s) {
    for (int left = limit.whole(); !condition(); --left) {
      if (left == 0) return false;
      pass(1_frames);
    }
    return true;
  }

  // A foe on the floor, done with its entry, `distance` away from the hero and coming at him.
  template <class Foe>
  Foe& foeComing(double distance) {
    const double x = hero().position.x + distance;
    Foe& foe = game.spawn<Foe>({x, floorY - 120 * scale});
    foe.endEntry();
    if (distance < 0) foe.turnAround();
    return foe;
  }

  void kill() {
    game.health = 0;
    hero().takeHit(0, nullptr);
  }
  // A foe's touch, even in the moment after a hit when none would land.
  void hit(int damage) {
    hero().canhit = true;
    hero().hurt(damage);
  }
};

}  // namespace drel
