/*
 * Kills the hero and checks what the menu that follows allows: leaving by restart or town, which
 * takes a quarter of the gold, or the revive window, which takes gold or five keys and lets the
 * fight go on. A test starts a stage from save text, brings on the death, waits for the late menu,
 * then clicks or taps and compares gold, keys, the save, the log and what was drawn. Menu and
 * window act after short delays, so the waits between presses and checks are part of the sequence.
 */
#include "foes/spawner.h"
#include "framework/curtain.h"
#include "framework/notice.h"
#include "stage/windows/game_over_menu.h"
#include "stage/windows/revive.h"
#include "tests/stage/window_hands.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

// The hero's death, and the menu three seconds later.
[[nodiscard]] bool die(InStage& t) {
  // A hit of 0 takes nothing by itself, so the health has to be emptied first; the call to takeHit
  // then brings on the death.
  t.game.health = 0;
  t.hero().takeHit(0, nullptr);
  // The 4 seconds leave one to spare over the menu's three. If the menu never comes the result is
  // false, and the callers' ASSERT_TRUE ends the test before it looks for planks.
  return t.waitFor<obj_menu_gameover>(4_s) && t.waitUntil([] { return true; }, 0.3_s);
}

// Exactly one window counts as open, so two stacked ones would read as closed and fail the checks.
bool reviveOpen(TestGame& t) { return t.game.count<objRevive>() == 1; }

// The pad presses A without moving first, so this relies on the revive plank being the one
// selected when the menu has just come up or come back.
void openRevive(InStage& t, bool byPad) {
  if (byPad) {
    t.tap(PadButton::a);
  } else {
    t.click<obj_pause_revive>();
  }
  t.wait(0.2_s);
}

// Every plank of the menu, with the mouse and the pad.
void tryEverything(InStage& t) {
  // The planks have different types, so they are gathered as pointers to their common base. They
  // must still exist when this runs, which is after a way out has been chosen.
  for (Button* plank : std::initializer_list<Button*>{
           &t.the<obj_pause_revive>(), &t.the<obj_pause_restart>(), &t.the<obj_pause_town>()}) {
    t.click(*plank);
    t.wait(0.3_s);
  }
  // With town chosen, the two ups would pass restart and reach revive if the menu still listened,
  // and each A would then set off another plank.
  for (const PadButton button : {PadButton::up, PadButton::a, PadButton::up, PadButton::a}) {
    t.tap(button);
  }
}

TEST(GameOver, TheMenuComesThreeSecondsAfterTheDeathAndTheFightGoesOn) {
  InStage t("Keys=6");
  // The death is brought on by hand here because die() would already wait for the menu, and this
  // test needs the ticks before it.
  t.game.health = 0;
  t.hero().takeHit(0, nullptr);
  // One frame short of three seconds there must be no menu, and the single tick after it must
  // bring one; a menu early or late by a frame fails.
  t.wait(3_s - 1_frames);
  EXPECT_EQ(t.game.count<obj_menu_gameover>(), 0);
  t.tick();
  ASSERT_EQ(t.game.count<obj_menu_gameover>(), 1);
  EXPECT_FALSE(t.game.pause);
  EXPECT_EQ(t.platform.speaker.music, nullptr);
  const AnalyticsEvent::Values opened{{"Mode", 2}, {"Character", 1}, {"Keys", 6}, {"Stage", 2}};
  EXPECT_EQ(t.logged("Restart"), opened);
  t.wait(0.3_s);
  for (const std::string_view key : {"revive", "restart", "town", "accept_gs"}) {
    EXPECT_TRUE(t.shows(t.text(key))) << key;
  }
  EXPECT_EQ(t.timesDrawn(spr_gameover), 1);
  EXPECT_EQ(selectedLabel(t), t.text("revive"));
}

TEST(GameOver, RestartOrTownCostsAQuarterOfTheGoldOnceAndThenNothingOnTheMenuActs) {
  // Four runs: both ways out, each by mouse and by pad, with a fresh stage for each so that no
  // gold or log entry carries over.
  for (const bool toTown : {false, true}) {
    for (const bool byPad : {false, true}) {
      SCOPED_TRACE(std::string(toTown ? "town" : "restart") + (byPad ? " by pad" : " by mouse"));
      InStage t("HeroCoins=1000\nKeys=9", Hero::hero, byPad);
      t.game.points = 700;
      ASSERT_TRUE(die(t));
      // Revive is selected at first, so one down reaches restart and two reach town.
      if (byPad) {
        t.tap(PadButton::down);
        if (toTown) t.tap(PadButton::down);
        t.tap(PadButton::a);
      } else if (toTown) {
        t.click<obj_pause_town>();
      } else {
        t.click<obj_pause_restart>();
      }
      // A quarter of 1000 is 250, which leaves 750. The loss is there as soon as the plank is
      // used, before the room changes.
      EXPECT_EQ(t.game.coins, 750);
      EXPECT_EQ(t.game.count<objUnlocked>(), 1);  // the gold's loss is shown
      t.tick();
      EXPECT_EQ(t.saved("HeroCoins"), 750);
      EXPECT_EQ(t.saved("HeroPoints"), 0);
      // The points are emptied in the save, but the 700 must have counted towards the stage's
      // score and not be lost with them.
      EXPECT_GE(t.game.save.scp_readScore(stageScore(2)), 700);

      // A second charge would bring the gold below 750, and a revive paid in keys would bring the
      // 9 keys down to 4.
      tryEverything(t);
      EXPECT_EQ(t.game.coins, 750);
      EXPECT_EQ(t.game.keys, 9);
      EXPECT_FALSE(reviveOpen(t));
      EXPECT_TRUE(t.game.gameover);
      // The sum of both events is checked, so a repeat of the same way out and a switch to the
      // other one both fail.
      EXPECT_EQ(t.timesLogged("Game Over Restart") + t.timesLogged("Game Over to Town"), 1);
      // The way out is recorded with the gold as it was before the loss.
      using Values = AnalyticsEvent::Values;
      // Of the two events, the restart's alone carries the gold.
      const Values told =
          toTown ? Values{{"Mode", 2}, {"Character", 1}, {"Keys", 9}, {"Stage", 2}}
                 : Values{{"Mode", 2}, {"Character", 1}, {"Keys", 9}, {"Gold", 1000}, {"Stage", 2}};
      EXPECT_EQ(t.logged(toTown ? "Game Over to Town" : "Game Over Restart"), told);

      // The notice has its moment before the room changes.
      ASSERT_TRUE(t.waitFor<vfx_trans>(2.5_s));
      ASSERT_TRUE(t.waitForRoom(toTown ? Room::rm_town_hd : Room::rm_game_hd));
      // Checked again in the new room, since the gold must not be charged a second time on the way
      // there.
      EXPECT_EQ(t.game.coins, 750);
      EXPECT_EQ(t.saved("HeroCoins"), 750);
      EXPECT_FALSE(t.game.gameover);
    }
  }
}

TEST(Revive, BackingOutGivesTheGameOverMenuBackWithAllItsPlanks) {
  for (const bool byPad : {false, true}) {
    SCOPED_TRACE(byPad ? "pad" : "mouse");
    InStage t("HeroCoins=1000", Hero::hero, byPad);
    ASSERT_TRUE(die(t));
    openRevive(t, byPad);
    ASSERT_TRUE(reviveOpen(t));
    // The menu is hidden and not destroyed while the window is open, which is how it can come back
    // with its selection.
    EXPECT_FALSE(t.the<obj_menu_gameover>().visible);
    EXPECT_EQ(t.timesDrawn(spr_gameover), 0);
    EXPECT_EQ(t.timesDrawn(pic_SelectMode_hd), 1);
    EXPECT_TRUE(t.shows(t.text("back")));

    if (byPad) {
      t.tap(PadButton::b);
    } else {
      t.click<btn_r_back>();
    }
    // The window needs a moment to close, so its absence is checked after 0.3 seconds and not
    // straight after the press.
    t.wait(0.3_s);
    EXPECT_FALSE(reviveOpen(t));
    EXPECT_EQ(t.game.count<btn_r_gold>() + t.game.count<btn_r_keys>(), 0);
    for (const MenuPlank* plank : std::initializer_list<const MenuPlank*>{
             &t.the<obj_pause_revive>(), &t.the<obj_pause_restart>(), &t.the<obj_pause_town>()}) {
      EXPECT_TRUE(plank->visible);
    }
    EXPECT_EQ(t.timesDrawn(pic_box_hd), 1);
    EXPECT_EQ(t.timesDrawn(spr_gameover), 1);

    // And they work.
    if (byPad) {
      // One down has to land on restart, so this also shows that revive is selected again after
      // backing out.
      t.tap(PadButton::down);
      t.tap(PadButton::a);
    } else {
      t.click<obj_pause_restart>();
    }
    EXPECT_EQ(t.game.coins, 750);
  }
}

TEST(Revive, TheGoldPriceIsAQuarterOfTheGoldRoundedUpAndPaysForTheFightToGoOn) {
  struct Case {
    int gold;
    int price;
  };
  // A quarter of 7 is 1.75 and costs 2; a single coin costs itself; with no gold at all the price
  // is 0 and the hero is revived for nothing.
  for (const auto& [gold, price] : {Case{1, 1}, Case{7, 2}, Case{100, 25}, Case{0, 0}}) {
    SCOPED_TRACE(gold);
    InStage t("HeroCoins=" + std::to_string(gold) + "\nKeys=8");
    ASSERT_TRUE(die(t));
    openRevive(t, false);
    EXPECT_TRUE(t.shows(withNumber(t.text("r_gold"), price)));
    t.click<btn_r_gold>();
    t.wait(0.3_s);

    EXPECT_EQ(t.game.coins, gold - price);
    EXPECT_EQ(t.game.keys, 8);
    EXPECT_EQ(t.saved("HeroCoins"), gold - price);
    // The gold in this event is what is left after paying, 5 for the hero who had 7, unlike the
    // restart event, which tells the gold before the loss.
    const AnalyticsEvent::Values paid{{"Keys", 8}, {"Gold", gold - price}, {"Level", 0}};
    EXPECT_EQ(t.logged("Bought Revive Gold"), paid);
    EXPECT_FALSE(t.game.gameover);
    EXPECT_FALSE(t.game.pause);
    EXPECT_FALSE(reviveOpen(t));
    EXPECT_EQ(t.game.count<obj_menu_gameover>(), 0);
    EXPECT_EQ(t.game.count<Button>(), 0);  // neither the menu's planks nor the window's buttons
    t.wait(0.5_s);
    EXPECT_EQ(t.game.health, t.hero().maxhealth);
  }
}

TEST(Revive, FiveKeysPayForItAndFourDoNot) {
  for (const int keys : {5, 4}) {
    SCOPED_TRACE(keys);
    InStage t("HeroCoins=400\nKeys=" + std::to_string(keys), Hero::hero, true);
    ASSERT_TRUE(die(t));
    openRevive(t, true);
    // The window opens on the gold button, and one step right reaches the keys. Had A paid in
    // gold, the 400 would have dropped to 300.
    t.tap(PadButton::right);
    t.tap(PadButton::a);
    t.wait(0.3_s);
    EXPECT_EQ(t.game.coins, 400);
    if (keys == 5) {
      EXPECT_EQ(t.game.keys, 0);
      EXPECT_EQ(t.saved("Keys"), 0);
      EXPECT_EQ(t.timesLogged("Bought Revive Keys"), 1);
      EXPECT_FALSE(t.game.gameover);
    } else {
      EXPECT_EQ(t.game.keys, 4);
      // A refusal sounds the cancel and leaves window and game over as they were, so the player
      // can still choose otherwise.
      EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
      EXPECT_TRUE(reviveOpen(t));
      EXPECT_TRUE(t.game.gameover);
    }
  }
}

TEST(Revive, QuickClicksPayOnceEvenOnBothButtons) {
  InStage t("HeroCoins=100\nKeys=10");
  ASSERT_TRUE(die(t));
  openRevive(t, false);
  t.click<btn_r_gold>();
  t.click<btn_r_gold>();
  t.click<btn_r_keys>();
  // A full second outlasts the delay of all three clicks, so a second payment that came late would
  // show in the counts below.
  t.wait(1_s);
  // The gold's quarter second ran out first.
  EXPECT_EQ(t.game.coins, 75);
  EXPECT_EQ(t.game.keys, 10);
  EXPECT_EQ(t.timesLogged("Bought Revive Gold") + t.timesLogged("Bought Revive Keys"), 1);
  EXPECT_FALSE(t.game.gameover);
}

TEST(Revive, GoldSpentSinceTheWindowOpenedIsRefusedAndTheNextOpeningPricesAnew) {
  InStage t("HeroCoins=100", Hero::hero, true);
  ASSERT_TRUE(die(t));
  openRevive(t, true);
  // The window opened at 100 gold and so asks 25. With 10 left that price can't be met, and it is
  // not lowered to suit.
  t.game.coins = 10;
  t.tap(PadButton::a);
  t.wait(0.3_s);
  EXPECT_EQ(t.game.coins, 10);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
  EXPECT_TRUE(reviveOpen(t));
  EXPECT_GT(t.timesDrawn(spr_skip_quest), 0);

  t.tap(PadButton::b);
  t.wait(0.3_s);
  openRevive(t, true);
  // A quarter of 10 is 2.5, rounded up to 3, which leaves the 7 checked below.
  EXPECT_TRUE(t.shows(withNumber(t.text("r_gold"), 3)));
  t.tap(PadButton::a);
  t.wait(0.3_s);
  EXPECT_EQ(t.game.coins, 7);
  EXPECT_FALSE(t.game.gameover);
}

TEST(Revive, AHeroWhoFallsInTheFightIsRevivedByPadAndFightsOn) {
  InStage t("HeroCoins=0\nKeys=5\nHeroHealth=2", Hero::hero, true);
  Bot bot(t, Hands::gamepad);
  ASSERT_TRUE(bot.playUntil([&] { return t.game.gameover; }, 300_s));
  // The bot's hands come off the pad first, so that nothing it was holding gets into the menu.
  bot.letGo();
  ASSERT_TRUE(t.waitFor<obj_menu_gameover>(4_s));
  t.tick();
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<objRevive>(1_s));
  t.tick();
  // The step to the keys matters: with no gold the other button would revive for nothing, and the
  // keys would still be 5.
  t.tap(PadButton::right);
  t.tap(PadButton::a);
  t.wait(0.5_s);
  EXPECT_FALSE(t.game.gameover);
  EXPECT_EQ(t.game.keys, 0);
  EXPECT_EQ(t.saved("Keys"), 0);
  // Waves must come again after the revival, with the bot playing on and the hero still alive.
  EXPECT_TRUE(bot.playUntil([&] { return t.game.count<p_spawner>() > 0; }, 30_s));
  EXPECT_GT(t.game.health, 0);
}

TEST(GameOver, AClickOnTheTitleTurnsItAQuarterAndFourBringItRound) {
  InStage t;
  ASSERT_TRUE(die(t));
  auto& title = t.the<obj_gameover>();
  for (int turn = 1; turn <= 4; ++turn) {
    t.click(title);
    // The angles run 90, 180, 270 and then 0, since 4 % 4 is 0: the fourth click gives the upright
    // title and not 360.
    EXPECT_EQ(title.look.angle, 90 * (turn % 4));
  }
  EXPECT_EQ(t.timesPlayed(snd_gem), 4);
}

}  // namespace
}  // namespace drel
