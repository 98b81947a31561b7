#include "stage/level_controller.h"
#include "stage/player.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

class StageOne : public testing::TestWithParam<Hands> {};

std::string nameOf(const testing::TestParamInfo<Hands>& hands) {
  constexpr const char* names[]{"keyboard", "mouse", "touch", "gamepad"};
  return names[static_cast<int>(hands.param)];
}

// The bot plays by one kind of input alone; the test only tops up the hero's health as it runs low.
TEST_P(StageOne, TheBotFightsItsThreeSectionsBeatsTheBossAndWalksOff) {
  TestGame t;
  if (GetParam() == Hands::gamepad) t.plugInPad();
  t.enterStage(1);
  Bot bot(t, GetParam());
  int sectionsSeen = 0;
  const auto keepAlive = [&] {
    if (t.game.health < 4) t.game.health = t.the<p_player>().maxhealth;
    sectionsSeen = std::max(sectionsSeen, t.the<p_level_controller>().stage);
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

INSTANTIATE_TEST_SUITE_P(EachKindOfInput, StageOne,
                         testing::Values(Hands::keyboard, Hands::touch, Hands::gamepad), nameOf);

}  // namespace
}  // namespace drel
