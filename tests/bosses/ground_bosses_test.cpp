/*
 * Strikes the bosses that fight on the floor with counted blows and checks what each blow brings:
 * a phase, a colour, a size, a wave of minions or death. Most cases run in a BossYard, where hit()
 * first waits until the boss can be struck, so that no blow of the count is lost. The rest cover
 * the freeze under a pause or the shop, the entry during which no blow counts, and the chest that
 * comes however the boss is removed, which needs a whole stage played through BossFight.
 */
#include <algorithm>

#include "foes/bosses/ground_boss.h"
#include "foes/loot/boss_chest.h"
#include "foes/monsters/dashers.h"
#include "stage/windows/end_of_stage.h"
#include "tests/bosses/boss_fight.h"

namespace drel {
namespace {

// When the blows of 2 bring each phase, by the number of the blow.
struct Anger {
  int stage;
  int phase2;
  int phase3;
  int fatal;
};

class GroundBossAnger : public testing::TestWithParam<Anger> {};

TEST_P(GroundBossAnger, ComesWithTheBlowThatMeetsItsHealthAndDeathWithTheLast) {
  const Anger anger = GetParam();
  BossYard t;
  auto& boss = t.bring<GroundBoss>(anger.stage);
  for (int blow = 1; blow < anger.fatal; ++blow) {
    t.hit(boss);
    // For Anger{3, 5, 10, 15} blows 1 to 4 leave phase 1, blows 5 to 9 phase 2 and blows 10 to 14
    // phase 3. Blow 15 kills, so it is dealt after the loop.
    const int phase = blow < anger.phase2 ? 1 : blow < anger.phase3 ? 2 : 3;
    ASSERT_EQ(boss.phase, phase) << "after blow " << blow;
    ASSERT_FALSE(boss.dying());
  }
  t.hit(boss);
  EXPECT_TRUE(boss.dying());
}

INSTANTIATE_TEST_SUITE_P(Bosses, GroundBossAnger,
                         testing::Values(Anger{3, 5, 10, 15}, Anger{5, 6, 12, 18},
                                         Anger{6, 8, 16, 24}, Anger{7, 5, 10, 15}));

// A phase comes when the health lands exactly on its mark. The step from 22 to 18 jumps over 20
// and leaves phase 1, while the one from 14 to 10 lands on 10 and brings phase 3 straight after
// phase 1.
TEST(GroundBossAnger, AHitThatStepsOverAPhaseSkipsItAndALaterOneCanMeetTheNext) {
  BossYard t;
  auto& spider = t.bring<GroundBoss>(3);
  for (const double damage : {4, 4}) t.hit(spider, damage);  // 30, 26, 22
  t.hit(spider, 4);                                          // 18: 20 passed
  EXPECT_EQ(spider.phase, 1);
  for (const double damage : {4, 4}) t.hit(spider, damage);  // 14, 10
  EXPECT_EQ(spider.phase, 3);
}

TEST(SlimeKing, ChangesColourAtEighteenTwelveAndSixAndNeverMeetsNineByBlowsOfTwo) {
  BossYard t;
  auto& king = t.bring(1);
  const auto colourAfter = [&](int blows) {
    for (int blow = 0; blow < blows; ++blow) t.hit(king);
    return king.look.tint;
  };
  EXPECT_EQ(colourAfter(3), colours::cyan);
  EXPECT_EQ(colourAfter(3), (Colour{216, 231, 3}));
  // The colour returned here is not compared, since from this blow on it changes with time.
  colourAfter(3);
  std::vector<Colour> shown;
  t.runUntil(
      [&] {
        if (std::ranges::find(shown, king.look.tint) == shown.end())
          shown.push_back(king.look.tint);
        // The condition never holds, so the whole second is watched and each tint is noted once.
        return false;
      },
      1_s);
  EXPECT_EQ(shown.size(), 5u) << "his colours cycle";
  for (const Colour colour :
       {colours::yellow, colours::green, colours::cyan, colours::red, colours::magenta}) {
    EXPECT_NE(std::ranges::find(shown, colour), shown.end());
  }
  EXPECT_NEAR(king.look.scale.y, 1.3, 1e-9);  // three phases grown
}

TEST(SpiderBoss, GrowsWithEachPhase) {
  BossYard t;
  auto& spider = t.bring(3);
  EXPECT_DOUBLE_EQ(spider.look.scale.y, 0.75);
  // Five blows of 2 take the 10 health that lies between one phase and the next, and each phase
  // adds 0.25 to the scale.
  for (int blow = 0; blow < 5; ++blow) t.hit(spider);
  EXPECT_DOUBLE_EQ(spider.look.scale.y, 1);
  for (int blow = 0; blow < 5; ++blow) t.hit(spider);
  EXPECT_DOUBLE_EQ(spider.look.scale.y, 1.25);
}

TEST(PirateCaptain, SwellsAtHisFirstBlowAndGrowsWithEachPhase) {
  BossYard t;
  auto& captain = t.bring(5);
  EXPECT_DOUBLE_EQ(captain.look.scale.y, 1);
  t.hit(captain);
  EXPECT_DOUBLE_EQ(captain.look.scale.y, 1.25);
  // Starts at 1 because the first blow is already dealt: this loop ends on blow 6 and the next one
  // on blow 12, where phases 2 and 3 begin.
  for (int blow = 1; blow < 6; ++blow) t.hit(captain);
  EXPECT_DOUBLE_EQ(captain.look.scale.y, 1.375);
  for (int blow = 0; blow < 6; ++blow) t.hit(captain);
  EXPECT_DOUBLE_EQ(captain.look.scale.y, 1.5);
}

// Blows 2 and 4 fall in phase 1 and call 5 ninjas each, blows 6 and 8 in phase 2 call 7, and blows
// 10, 12 and 14 in phase 3 call 10.
TEST(WhiteNinja, BecomesALogAtEveryEvenBlowWhoseLandingCallsAWaveThatGrowsWithThePhase) {
  BossYard t;
  auto& ninja = t.bring(7);
  // Each log's ninjas are taken off as they come, and counted.
  std::vector<int> waves;
  const auto countNinjas = [&] {
    for (m_ninja& minion : t.game.all<m_ninja>()) {
      minion.destroy();
      ++waves.back();
    }
  };
  for (int blow = 1; blow < 15; ++blow) {
    ASSERT_TRUE(t.runUntil(
        [&] {
          if (!waves.empty()) countNinjas();
          // With no spawner left the last log's wave is all out. A blow struck earlier could start
          // a new count while ninjas of the old wave still come.
          return ninja.canhit && t.game.find<p_spawner>() == nullptr;
        },
        20_s));
    ninja.strike(2);
    t.run(6_frames);
    const bool log = ninja.animation == Animation::hit;
    ASSERT_EQ(log, blow % 2 == 0) << "after blow " << blow;
    if (log) waves.push_back(0);
  }
  // The log of blow 14 still has its wave to come when the loop ends.
  t.runUntil(
      [&] {
        countNinjas();
        return ninja.canhit && t.game.find<p_spawner>() == nullptr;
      },
      20_s);
  EXPECT_EQ(waves, (std::vector<int>{5, 5, 7, 7, 10, 10, 10}));
}

TEST(WhiteNinja, ReappearsFarFromTheHeroAndNearTheMiddleOfTheView) {
  BossYard t;
  auto& ninja = t.bring(7);
  for (int log = 0; log < 7; ++log) {
    // He stands in turn at 100 and at 900 times scale, so the ninja has to keep its distance from
    // either side. Two blows follow, as it is the even one that makes the log.
    t.hero().position.x = (log % 2 == 0 ? 200 : 1800) * scale / 2;
    t.hit(ninja);
    t.hit(ninja);
    ASSERT_TRUE(t.runUntil([&] { return ninja.canhit; }, 20_s));
    EXPECT_GE(std::abs(ninja.position.x - t.hero().position.x), 256 * scale);
    EXPECT_LE(std::abs(ninja.position.x - t.game.view.centre().x), 416 * scale);
  }
}

// Every ground boss, and whether the shop alone holds it still.
struct Freeze {
  int stage;
  bool byShop;
};

class GroundBossFreeze : public testing::TestWithParam<Freeze> {};

TEST_P(GroundBossFreeze, HangsInItsLeapAndGoesOnAtTheSameSpeed) {
  BossYard t;
  p_bads& boss = t.bring(GetParam().stage);
  t.hit(boss);
  t.tick(3);  // thrown into the air
  const Vec2 where = boss.position;
  const Vec2 speed = boss.velocity;
  t.game.pause = true;
  t.wait(2_s);
  EXPECT_EQ(boss.position, where);
  EXPECT_FALSE(boss.canhit) << "its stun waits too";
  t.game.pause = false;
  t.tick();
  constexpr Vec2 gravity{0, 2};
  // Gravity joins the speed before the move, so the first frame after the pause covers speed +
  // gravity. Had the leap lost or gained speed while it was held, it would end elsewhere.
  EXPECT_EQ(boss.position, where + speed + gravity);
}

TEST_P(GroundBossFreeze, IsHeldByTheShopOnlyIfItsOwnRuleSaysSo) {
  BossYard t;
  p_bads& boss = t.bring(GetParam().stage);
  t.hit(boss);
  t.tick(3);
  const Vec2 where = boss.position;
  t.game.merchant = true;
  t.tick(5);
  const bool held = boss.position == where;
  EXPECT_EQ(held, GetParam().byShop);
}

INSTANTIATE_TEST_SUITE_P(Bosses, GroundBossFreeze,
                         testing::Values(Freeze{1, false}, Freeze{3, true}, Freeze{5, false},
                                         Freeze{6, true}, Freeze{7, false}));

TEST(GroundBossEntry, NeitherTakesNorGivesABlowUntilItHasLanded) {
  for (const int stage : {1, 3, 5, 6, 7}) {
    BossYard t;
    p_bads& boss = spawnBoss(t.game, stage, sectionWidth);
    t.tick(5);
    const double h = boss.h;
    // Laid over the boss, the hero would lose health in the next tick if its touch already hurt.
    t.hero().position = boss.position;
    const int health = t.game.health;
    EXPECT_FALSE(boss.strike(2)) << "boss of stage " << stage;
    t.tick();
    EXPECT_EQ(boss.h, h);
    EXPECT_EQ(t.game.health, health);
  }
}

// However the boss leaves the fight, its chest comes, and the stage can be finished.
class BossRemoval : public testing::TestWithParam<int> {};

TEST_P(BossRemoval, StillDropsTheChestThatEndsTheStage) {
  BossFight t(5);
  ASSERT_TRUE(t.reachBoss());
  p_bads& boss = *t.boss();
  switch (GetParam()) {
    case 0:
      boss.destroy();
      break;
    case 1:
      boss.position.y = 1100 * scale;  // fallen out of the world
      break;
    case 2:
      boss.killWithReward();
      break;
  }
  ASSERT_TRUE(t.playUntil([&] { return t.game.level == 6; }, 5_s)) << "the stage is complete";
  EXPECT_EQ(t.game.count<obj_bosschest>(), 1);
  EXPECT_TRUE(t.playUntil([&] { return t.game.find<wnd_endstage>() != nullptr; }, 60_s));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRemoval, testing::Values(0, 1, 2));

}  // namespace
}  // namespace drel
