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

// A stage in which the test works the foes by hand. The hero's hearts are kept full, so he cannot
// die in it.
class StageYard : public TestGame {
 public:
  using TestGame::TestGame;

  p_player& hero() { return the<p_player>(); }

  // Ticks until the condition holds, keeping the hero's hearts full; false if it still does not
  // after `limit`.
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

// A stage whose director has been silenced once the fight began, so that the test alone brings
// foes in.
class FoeYard : public StageYard {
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

  p_mobboss& director() { return the<p_mobboss>(); }
};

}  // namespace drel
