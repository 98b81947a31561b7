#include <algorithm>

#include "foes/foe.h"
#include "foes/monsters/flyers.h"
#include "foes/spawner.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/scenes/banners.h"
#include "stage/wave_tables.h"
#include "tests/foes/foe_yard.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

class EveryStage : public testing::TestWithParam<int> {};

// The bot plays by the keys alone; the test only tops up the hero's health as it runs low.
TEST_P(EveryStage, TheBotHoldsItsThreeSectionsUntilTheBossIsAnnounced) {
  TestGame t;
  t.enterStage(GetParam());
  closeHowToPlay(t);
  Bot bot(t);
  int sectionsSeen = 0;
  ASSERT_TRUE(bot.playUntil(
      [&] {
        if (t.game.health < 4) t.game.health = t.the<p_player>().maxhealth;
        sectionsSeen = std::max(sectionsSeen, t.the<p_level_controller>().stage);
        return t.game.find<obj_boss_warn>() != nullptr;
      },
      500_s));
  EXPECT_EQ(sectionsSeen, 3);
  EXPECT_FALSE(t.game.gameover);
  EXPECT_GT(t.the<p_mobboss>().KoCount + t.the<p_mobboss>().KoTotal, 50);
}

// A stage in which every foe is taken away as it comes, so that no cap holds a wave back, and the
// hero cannot fall.
class ClearedStage : public TestGame {
 public:
  explicit ClearedStage(int stage, std::string_view gameKeys = "") : TestGame(gameKeys) {
    enterStage(stage);
    closeHowToPlay(*this);
  }

  // Runs the stage for that long; `look` sees each foe, and the frame it came in, before it is
  // taken away.
  void run(Frames time, const std::function<void(const p_bads&, int)>& look = {}) {
    for (int left = time.whole(); left > 0; --left) {
      game.health = the<p_player>().maxhealth;
      tick();
      ++frame;
      for (const p_bads& foe : game.all<p_bads>()) {
        if (look) look(foe, frame);
      }
      game.destroyAll<p_bads>();
      mostSpawners = std::max(mostSpawners, game.count<p_spawner>());
    }
  }
  template <class T>
  int brought(Frames time) {
    int count = 0;
    run(time, [&](const p_bads& foe, int) { count += dynamic_cast<const T*>(&foe) ? 1 : 0; });
    return count;
  }

  int frame = 0;
  int mostSpawners = 0;
};

TEST(StageWaves, AHeroWithMoreHeartsMeetsMoreFoesAtShorterIntervals) {
  // Of stage 1's waves only the tenth flies in at this height: one bee, or 1.5 of them.
  constexpr double tenthWaveHeight = (170 + 128) * scale;
  struct Case {
    const char* save;
    std::vector<int> gaps;
  };
  for (const Case& c : {Case{"", {}}, Case{"HeroHealth=30", {(10_s / 1.5).whole()}}}) {
    ClearedStage t(1, c.save);
    std::vector<int> frames;
    t.run(70_s, [&](const p_bads& foe, int frame) {
      if (foe.position.y == tenthWaveHeight) frames.push_back(frame);
    });
    ASSERT_FALSE(frames.empty()) << c.save;
    std::vector<int> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
    EXPECT_EQ(gaps, c.gaps) << c.save;
  }
}

TEST(StageWaves, StageThreeHasSixWavesASection) {
  ClearedStage t(3);
  t.run(74_s);
  EXPECT_EQ(t.mostSpawners, 6);
}

TEST(StageWaves, IdleWavesStandTheirSpawnersButBringNothing) {
  // In stage 5's first section only its third wave brings bees: six, twelve seconds apart. Its
  // sixth, which would bring five more, stands idle with the four after it.
  ClearedStage t(5);
  EXPECT_EQ(t.brought<m_bee>(50_s), 4);
  EXPECT_EQ(t.game.count<p_spawner>(), 10);
  EXPECT_EQ(t.brought<m_bee>(43_s), 2);
  EXPECT_EQ(t.game.count<p_spawner>(), 0);  // the section is over
}

TEST(StageWaves, EveryWaveComesBeforeEachOfItsStagesSectionsIsOver) {
  for (int stage = 1; stage <= stageCount; ++stage) {
    const StagePlan& plan = stagePlan(stage);
    const Frames shortest = *std::ranges::min_element(plan.TTC);
    for (const Wave& wave : plan.waves) EXPECT_LT(wave.delay, shortest) << plan.name;
    EXPECT_LE(std::ssize(plan.waves), 10) << plan.name;
  }
}

INSTANTIATE_TEST_SUITE_P(OneToEight, EveryStage, testing::Range(1, 9));

}  // namespace
}  // namespace drel
