#include "tests/bosses/boss_fight.h"

namespace drel {
namespace {

// Fights three copies of a boss with the bot, in the section that `left` and `right` close, and
// tells the farthest that any of them came once its entry was over.
std::pair<double, double> reachOfThree(TestGame& t, int stage, double left, double right) {
  for (int copy = 0; copy < 3; ++copy) spawnBoss(t.game, stage, right);
  Bot bot(t);
  double lowest = right;
  double highest = left;
  bot.playUntil(
      [&] {
        if (t.game.health > 0 && t.game.health <= 4) t.game.health = t.the<p_player>().maxhealth;
        bool anyLeft = false;
        for (p_bads& foe : t.game.all<p_bads>()) {
          if (!foe.is_boss() || foe.spawnin) continue;
          anyLeft = true;
          lowest = std::min(lowest, foe.position.x);
          highest = std::max(highest, foe.position.x);
        }
        return !anyLeft && t.game.find<obj_bosschest>() != nullptr;
      },
      90_s);
  return {lowest, highest};
}

class BossWithinWalls : public testing::TestWithParam<int> {};

TEST_P(BossWithinWalls, InTheStage) {
  BossFight t(GetParam());
  ASSERT_TRUE(t.reachBoss());
  const double left = (sectionCount - 1) * sectionWidth;
  const double right = sectionCount * sectionWidth;
  const auto [lowest, highest] = reachOfThree(t, GetParam(), left, right);
  EXPECT_GT(lowest, left);
  EXPECT_LT(highest, right);
}

TEST_P(BossWithinWalls, InTheArena) {
  TestGame t;
  t.enterArena();
  t.click<btn_pop_back>();
  const auto [lowest, highest] = reachOfThree(t, GetParam(), 0, sectionWidth);
  EXPECT_GT(lowest, 0);
  EXPECT_LT(highest, sectionWidth);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossWithinWalls, testing::Range(1, stageCount + 1));

}  // namespace
}  // namespace drel
