/*
 * Drives a stage tick by tick and watches the director through what it changes: whether spawners
 * may bring foes, when the section's number moves on, and how closely the first foes follow one
 * another. Times are compared as exact tick counts with the stage's own plan, so a change to the
 * plan moves the expected values too.
 */
#include "foes/foe.h"
#include "foes/monsters/dashers.h"
#include "foes/spawner.h"
#include "stage/scenes/banners.h"
#include "stage/wave_tables.h"
#include "stage/windows/how_to_play.h"
#include "tests/flow/stage_in_play.h"

namespace drel {
namespace {

TEST(Director, LetsSpawnersBringFoesUpToTheCapAndNotBeyond) {
  // Stage 1 allows ten; its card holds everything still meanwhile.
  StageInPlay t(1);
  ASSERT_EQ(t.game.count<objHowToPlay>(), 1);
  for (int foes = 1; foes <= 11; ++foes) {
    t.game.spawn<m_orc>({sectionWidth - 200 * scale, floorY - 96 * scale}).endEntry();
    t.tick();
    // Read after the tick that follows each spawn: the flag still stands with the tenth orc and
    // falls with the eleventh.
    EXPECT_EQ(t.director().maySpawn, foes <= 10) << foes;
  }
}

TEST(Director, APauseOrAWindowHoldsTheSectionWhereItStands) {
  for (bool Game::*flag : {&Game::pause, &Game::merchant}) {
    StageInPlay t;
    t.shieldHero();
    ASSERT_TRUE(t.waitFor<obj_fight>(2_s));
    t.wait(10_s);
    t.game.*flag = true;
    t.wait(10_s);
    t.game.*flag = false;
    // Ten seconds of the limit were used before the flag was set, and the ten under it must not
    // count.
    EXPECT_EQ(t.ticksUntil([&] { return t.director().CurrentStage == 2; }, 200_s),
              (stagePlan(2).TTC[0] - 10_s).whole());
  }
}

// The frames between the first two foes that stage 2's first wave brings, which comes alone.
int firstWavesInterval(std::string_view storedHealth) {
  StageInPlay t(2, Hero::hero, storedHealth);
  t.shieldHero();
  t.hero().position.x = -1000;  // out of everyone's way
  const Frames secondWave = 1_s + stagePlan(2).waves[1].delay;
  std::vector<int> arrivals;
  for (int tick = 0; tick < secondWave.whole() && arrivals.size() < 2; ++tick) {
    const int before = t.game.count<p_bads>();
    t.tick();
    if (t.game.count<p_bads>() > before) arrivals.push_back(tick);
  }
  return arrivals.size() == 2 ? arrivals[1] - arrivals[0] : -1;
}

TEST(Director, WavesComeFasterForAHeroWithMoreHearts) {
  const Frames usual = stagePlan(2).waves[0].sections[0].interval;
  // At the usual pace, the slowest case, the second foe must come before the second wave starts,
  // or the helper would give -1.
  ASSERT_LT(1_s + stagePlan(2).waves[0].delay + usual, 1_s + stagePlan(2).waves[1].delay);
  struct Case {
    std::string_view health;
    double factor;
  };
  for (const auto& [health, factor] : {
           Case{"HeroHealth=10", 1}, Case{"HeroHealth=20", 1}, Case{"HeroHealth=30", 1.5},
           Case{"HeroHealth=50", 2},  // twice as fast at most
       }) {
    EXPECT_EQ(firstWavesInterval(health), (usual / factor).whole()) << health;
  }
}

}  // namespace
}  // namespace drel
