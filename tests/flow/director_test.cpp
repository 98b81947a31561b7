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
    EXPECT_EQ(t.ticksUntil([&] { return t.director().CurrentStage == 2; }, 200_s),
              (stagePlan(2).TTC[0] - 10_s).whole());
  }
}

// The frames between the first two foes of stage 2's first wave, whose slimes come every 2 s.
int firstWavesInterval(std::string_view storedHealth) {
  StageInPlay t(2, Hero::hero, storedHealth);
  t.shieldHero();
  t.hero().position.x = -1000;  // out of everyone's way
  std::vector<int> arrivals;
  for (int tick = 0; tick < (6_s).whole() && arrivals.size() < 2; ++tick) {
    const int before = t.game.count<p_bads>();
    t.tick();
    if (t.game.count<p_bads>() > before) arrivals.push_back(tick);
  }
  return arrivals.size() == 2 ? arrivals[1] - arrivals[0] : -1;
}

TEST(Director, WavesComeFasterForAHeroWithMoreHearts) {
  struct Case {
    std::string_view health;
    Frames interval;
  };
  for (const auto& [health, interval] : {
           Case{"HeroHealth=10", 2_s}, Case{"HeroHealth=20", 2_s}, Case{"HeroHealth=30", 2_s / 1.5},
           Case{"HeroHealth=50", 1_s},  // twice as fast at most
       }) {
    EXPECT_EQ(firstWavesInterval(health), interval.whole()) << health;
  }
}

}  // namespace
}  // namespace drel
