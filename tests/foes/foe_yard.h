#pragma once

#include "foes/foe.h"
#include "foes/spawner.h"
#include "stage/director.h"
#include "stage/player.h"
#include "stage/windows/how_to_play.h"
#include "tests/test_game.h"

namespace drel {

// Stage 1 opens on the how-to-play card; a player clicks its plate away.
inline void closeHowToPlay(Driver& driver) {
  if (!driver.game.find<objHowToPlay>()) return;
  driver.click<btn_pop_back>();
  driver.waitUntil([&] { return driver.game.find<objHowToPlay>() == nullptr; }, 2_s);
}

// A stage whose director has been silenced once the fight began, so that the test alone brings
// foes in. The hero cannot die in it.
class FoeYard : public TestGame {
 public:
  explicit FoeYard(int stage = 1, Hero hero = Hero::hero) {
    enterStage(stage, hero);
    closeHowToPlay(*this);
    waitFor<p_spawner>(5_s);
    director().stopTimers();
    game.destroyAll<p_spawner>();
    game.destroyAll<p_bads>();
    tick();
  }

  p_player& hero() { return the<p_player>(); }
  p_mobboss& director() { return the<p_mobboss>(); }

  // Ticks until the condition holds, keeping the hero's hearts full.
  bool runUntil(const std::function<bool()>& condition, Frames limit = 10_s) {
    return waitUntil(
        [&] {
          game.health = hero().maxhealth;
          return condition();
        },
        limit);
  }
  void run(Frames time) {
    runUntil([] { return false; }, time);
  }
};

}  // namespace drel
