#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/scenes/banners.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

class EveryStage : public testing::TestWithParam<int> {};

// The bot plays by the keys alone; the test only tops up the hero's health as it runs low.
TEST_P(EveryStage, TheBotHoldsItsThreeSectionsUntilTheBossIsAnnounced) {
  TestGame t;
  t.enterStage(GetParam());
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

INSTANTIATE_TEST_SUITE_P(OneToEight, EveryStage, testing::Range(1, 9));

}  // namespace
}  // namespace drel
