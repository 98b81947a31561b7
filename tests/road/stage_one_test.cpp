#include "stage/level_controller.h"
#include "stage/player.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

// The bot plays by the keys alone; the test only tops up the hero's health when it runs low.
TEST(StageOne, TheBotFightsItsThreeSectionsBeatsTheBossAndWalksOff) {
  TestGame t;
  t.enterStage(1);
  Bot bot(t);
  int sectionsSeen = 0;
  const auto keepAlive = [&] {
    if (t.game.health < 4) t.game.health = t.the<p_player>().maxhealth;
    const int section = t.the<p_level_controller>().stage;
    if (section > sectionsSeen) sectionsSeen = section;
  };

  ASSERT_TRUE(bot.playUntil(
      [&] {
        keepAlive();
        return t.game.level == 2;
      },
      400_s));
  EXPECT_EQ(sectionsSeen, 3);
  EXPECT_EQ(t.saved("Lockstage2"), 0);  // unlocked

  ASSERT_TRUE(bot.playUntil([&] { return !t.the<p_player>().visible; }, 60_s));
  EXPECT_FALSE(t.game.gameover);
  EXPECT_GT(t.game.coins, 0);
}

}  // namespace
}  // namespace drel
