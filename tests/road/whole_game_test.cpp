#include <algorithm>
#include <string>
#include <string_view>

#include "foes/bosses/ghost_boss.h"
#include "foes/bosses/slime_king.h"
#include "menus/main_menu/main_buttons.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/scenes/ending.h"
#include "stage/slayer/slayer.h"
#include "stage/windows/end_of_stage.h"
#include "stage/windows/how_to_play.h"
#include "tests/menus/menu_hands.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

// The menus are clicked, as a player at a keyboard does; the stage is played by the keys.
void chooseFromTheMenu(TestGame& t, std::string_view mode) {
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd, 60_s));
  t.click<btn_Play>();
  ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
  t.click(offer(t, mode));
  ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
  t.click(offer(t, "hero"));
}

void closeTheCard(TestGame& t) {
  ASSERT_TRUE(t.waitFor<objHowToPlay>(2_s));
  t.click<btn_pop_back>();
  ASSERT_TRUE(t.waitUntil([&] { return t.game.find<objHowToPlay>() == nullptr; }, 2_s));
}

// One run from a new save: the eight stages one after another, the ending, and the boss rush that
// clearing them opens. The test only tops the hero's health up as it runs low; everything else is
// the bot at the keys and clicks in the menus.
TEST(WholeGame, FromANewSaveThroughEveryStageAndTheEndingIntoSlayer) {
  TestGame t;
  chooseFromTheMenu(t, "quest");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
  closeTheCard(t);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  // The hero is topped up at half his health, above the hardest blow of any foe (a pirate's). The
  // bot buys nothing and never dies, so its gold may only grow.
  int gold = 0;
  bool goldFell = false;
  const auto keepAlive = [&] {
    const p_player* hero = t.game.find<p_player>();
    if (hero && 2 * t.game.health < hero->maxhealth) t.game.health = hero->maxhealth;
    goldFell = goldFell || t.game.coins < gold;
    gold = t.game.coins;
  };
  const auto stageLock = [&](int level) { return t.saved("Lockstage" + std::to_string(level)); };

  for (int level = 1; level <= 8; ++level) {
    SCOPED_TRACE("stage " + std::to_string(level));
    ASSERT_EQ(t.game.level, level);
    if (level < 8) {
      EXPECT_EQ(stageLock(level + 1), 1);  // still locked
    }
    EXPECT_EQ(t.saved("Lockmode3"), 1);
    Bot bot(t);
    int sectionsSeen = 0;
    // The boss falls: the next stage is chosen and unlocked at once.
    ASSERT_TRUE(bot.playUntil(
        [&] {
          keepAlive();
          sectionsSeen = std::max(sectionsSeen, t.the<p_level_controller>().stage);
          return t.game.level != level || t.game.gameover;
        },
        600_s));
    ASSERT_FALSE(t.game.gameover);
    EXPECT_EQ(sectionsSeen, 3);
    EXPECT_EQ(t.game.level, level < 8 ? level + 1 : 1);
    if (level < 8) {
      EXPECT_EQ(stageLock(level + 1), 0);
    }
    // The hero walks off, and the tally passes by itself.
    ASSERT_TRUE(bot.playUntil(
        [&] {
          keepAlive();
          return !t.the<p_player>().visible;
        },
        60_s));
    EXPECT_FALSE(t.game.gameover);
    // The gold gathered is kept, in hand and in the save.
    EXPECT_FALSE(goldFell);
    EXPECT_EQ(t.saved("HeroCoins"), t.game.coins);
    ASSERT_TRUE(t.waitFor<wnd_endstage>(2_s));
    ASSERT_TRUE(t.waitUntil([&] { return t.game.find<wnd_endstage>() == nullptr; }, 10_s));
    if (level < 8) {
      ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
    }
  }

  // The ending plays to its title card and gives the main menu back; the rush is open now.
  ASSERT_TRUE(t.waitForRoom(Room::rm_ending_hd));
  ASSERT_TRUE(t.waitFor<obj_Ending>(1_s));
  for (const char* line : {"end1", "end2", "end3"}) {
    EXPECT_TRUE(t.waitUntil([&] { return t.shows(t.text(line)); }, 20_s)) << line;
  }
  ASSERT_TRUE(t.waitFor<obj_fight_end>(10_s));
  EXPECT_EQ(t.timesLogged("Play Ending"), 1);
  EXPECT_EQ(t.saved("Lockmode3"), 0);
  EXPECT_GT(t.saved("HeroLevel"), 0);
  chooseFromTheMenu(t, "slayer");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(t.waitForRoom(Room::rm_slayer_hd));
  ASSERT_TRUE(t.waitFor<obj_slalyer>(1_s));
  EXPECT_EQ(t.timesLogged("Load Slayer"), 1);
  closeTheCard(t);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  // The first boss comes, and the hero scores on it.
  Bot bot(t);
  bool bossSeen = false;
  ASSERT_TRUE(bot.playUntil(
      [&] {
        keepAlive();
        bossSeen = bossSeen || t.game.find<obj_SlimeBoss>() != nullptr;
        return bossSeen && t.game.points > 0;
      },
      60_s));
  // Beaten, it makes way for the second, whose stage is open by now.
  ASSERT_TRUE(bot.playUntil(
      [&] {
        keepAlive();
        return t.game.find<obj_ghostboss>() != nullptr;
      },
      90_s));
  EXPECT_EQ(t.game.find<obj_SlimeBoss>(), nullptr);
  EXPECT_FALSE(t.game.gameover);
  EXPECT_FALSE(goldFell);
}

}  // namespace
}  // namespace drel
