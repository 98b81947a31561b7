#pragma once

#include "foes/bosses/boss.h"
#include "foes/bosses/bosses.h"
#include "foes/loot/boss_chest.h"
#include "foes/spawner.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "tests/foes/foe_yard.h"
#include "tools/driver/bot.h"

namespace drel {

// A stage played by the bot up to its boss: the sections' clocks are run out at once, and the
// hero's health is refilled whenever it runs low.
class BossFight : public TestGame {
 public:
  explicit BossFight(int stage, Hero hero = Hero::hero, std::uint64_t seed = 1) {
    platform.seed = seed;
    enterStage(stage, hero);
    closeHowToPlay(*this);
  }

  p_level_controller& controller() { return the<p_level_controller>(); }
  p_mobboss& director() { return the<p_mobboss>(); }
  p_player& hero() { return the<p_player>(); }
  p_bads* boss() {
    for (p_bads& foe : game.all<p_bads>()) {
      if (foe.is_boss()) return &foe;
    }
    return nullptr;
  }

  // A refill before the hardest blow of any foe could kill him. Health that the boss's time limit
  // has taken is not given back.
  void keepAlive() {
    constexpr int hardestBlow = 4;
    if (game.health > 0 && game.health <= hardestBlow) game.health = hero().maxhealth;
  }
  // Plays until the condition holds, keeping the hero alive.
  bool playUntil(const std::function<bool()>& condition, Frames limit) {
    return bot.playUntil(
        [&] {
          keepAlive();
          return condition();
        },
        limit);
  }

  // Through the three sections, each ended as soon as its first wave is due.
  bool reachBoss() {
    return playUntil(
        [&] {
          p_mobboss& clock = director();
          if (clock.CurrentStage <= sectionCount && controller().stage == clock.CurrentStage &&
              game.count<p_spawner>() > 0) {
            clock.advanceSection();
          }
          return boss() != nullptr;
        },
        120_s);
  }

  Bot bot{*this};
};

// The first section of a stage without its waves, where a test brings bosses in and works them by
// hand. The hero stands aside, beyond the left wall, and never runs out of health.
class BossYard : public StageYard {
 public:
  explicit BossYard(std::string_view gameKeys = "") : StageYard(gameKeys) {
    enterStage(2);
    wait(1_s + 1_frames);  // the fight has begun
    the<p_mobboss>().stopTimers();
    hero().position.x = -128 * scale;
  }

  // Stage `stage`'s boss, come into the section by its own entry.
  template <class Boss = p_bads>
  Boss& bring(int stage) {
    auto& boss = static_cast<Boss&>(spawnBoss(game, stage, sectionWidth));
    if (!runUntil([&] { return !boss.spawnin; })) ADD_FAILURE() << "it never came in";
    return boss;
  }

  // A blow of the hero's as soon as the boss can take one where he reaches it, at rest on the
  // floor or in its flight, and the moment its phase is tested.
  void hit(p_bads& boss, double damage = 2) {
    const auto open = [&] { return boss.canhit && boss.velocity == Vec2{}; };
    if (!runUntil(open, 20_s)) ADD_FAILURE() << "it could not be hit again";
    boss.strike(damage);
    run(9_frames);
  }
};

}  // namespace drel
