#include "menus/main_menu/main_buttons.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/windows/end_of_stage.h"
#include "stage/windows/how_to_play.h"
#include "tests/menus/menu_hands.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

class StageOne : public testing::TestWithParam<Hands> {};

// From the start to stage 1: adventure, quest and the hero. Without a pad the player clicks.
void chooseTheFirstRoad(TestGame& t, bool withPad) {
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  if (withPad) {
    t.tap(PadButton::a);
    ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
    push(t, {0.9, 0});
    t.tap(PadButton::a);
    ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
    t.tap(PadButton::a);
  } else {
    t.click<btn_Play>();
    ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
    t.click(offer(t, "quest"));
    ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
    t.click(offer(t, "hero"));
  }
  ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
}

std::string nameOf(const testing::TestParamInfo<Hands>& hands) {
  constexpr const char* names[]{"keyboard", "mouse", "touch", "gamepad"};
  return names[static_cast<int>(hands.param)];
}

// A player who uses one kind of input alone, and the bot in the stage; the test only tops up the
// hero's health as it runs low.
TEST_P(StageOne, FromTheMenuThroughTheCardThreeSectionsAndTheBossToTheTally) {
  TestGame t;
  if (GetParam() == Hands::gamepad) t.plugInPad();
  chooseTheFirstRoad(t, GetParam() == Hands::gamepad);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The how-to-play card comes first: a pad closes it with A, anyone else clicks its plate.
  if (GetParam() == Hands::gamepad) {
    t.tap(PadButton::a);
  } else {
    t.click<btn_pop_back>();
  }
  ASSERT_TRUE(t.waitUntil([&] { return t.game.find<objHowToPlay>() == nullptr; }, 2_s));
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

  // The tally, and on to stage 2.
  ASSERT_TRUE(t.waitFor<wnd_endstage>(2_s));
  if (GetParam() == Hands::gamepad) {
    ASSERT_TRUE(t.waitUntil([&] { return t.shows(t.text("gs_continue")); }, 5_s));
    t.tap(PadButton::a);
  }
  ASSERT_TRUE(t.waitUntil([&] { return t.game.find<wnd_endstage>() == nullptr; }, 10_s));
  EXPECT_TRUE(t.waitForRoom(Room::rm_game_hd));
  EXPECT_EQ(t.game.level, 2);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfInput, StageOne,
                         testing::Values(Hands::keyboard, Hands::mouse, Hands::touch,
                                         Hands::gamepad),
                         nameOf);

}  // namespace
}  // namespace drel

namespace drel {
namespace {

// A bot outlives the stage that it played: it lets go without the stage's buttons to let go of.
TEST(Bot, LetsGoWhenTheStageHasGone) {
  for (const Hands hands : {Hands::keyboard, Hands::mouse, Hands::touch, Hands::gamepad}) {
    SCOPED_TRACE(nameOf({hands, 0}));
    TestGame t;
    if (hands == Hands::gamepad) t.plugInPad();
    t.enterStage(2);
    Bot bot(t, hands);
    bot.play();
    t.enter(Room::rm_mainmenu_hd);
    bot.letGo();
    EXPECT_FALSE(t.game.input.mouse.held(MouseButton::left));
  }
}

}  // namespace
}  // namespace drel
