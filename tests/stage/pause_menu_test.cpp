/*
 * These tests open the pause menu over a running stage and check what it saves, logs, draws and
 * plays, and how it hands play back. InStage enters the stage and waits out its opening, then
 * openPause taps Escape. After that the tests steer by mouse, pad or key and read the results from
 * the headless platform's records and from the game's own state. What was drawn is read from the
 * last frame, so a test has to tick before it looks at a change on screen.
 */
#include "stage/windows/pause_menu.h"

#include "framework/curtain.h"
#include "stage/windows/key_exchange.h"
#include "tests/stage/window_hands.h"

namespace drel {
namespace {

bool pauseMenuOpen(TestGame& t) { return t.game.count<obj_menu_pause>() == 1; }

TEST(PauseMenu, OpensOnASaveAndEveryWayOfClosingItResumesTheFight) {
  const std::pair<std::string_view, void (*)(InStage&)> closers[] = {
      {"resume clicked", [](InStage& t) { t.click<obj_pause_resume>(); }},
      {"pad A on resume", [](InStage& t) { t.tap(PadButton::a); }},
      {"pad B", [](InStage& t) { t.tap(PadButton::b); }},
      {"pad Select", [](InStage& t) { t.tap(PadButton::select); }},
      {"pad Start", [](InStage& t) { t.tap(PadButton::start); }},
      {"Escape", [](InStage& t) { t.tap(Key::escape); }},
  };
  for (const auto& [how, close] : closers) {
    SCOPED_TRACE(how);
    InStage t("HeroCoins=345\nKeys=4", Hero::hero, true);
    // The five coins are added to the running game after the save was written with 345. Reading
    // 350 back from the file therefore shows that the gold was saved once the menu was open.
    t.game.coins += 5;
    t.openPause();
    ASSERT_TRUE(pauseMenuOpen(t));
    t.wait(0.3_s);  // while the box fades in
    EXPECT_TRUE(t.game.pause);
    EXPECT_EQ(t.saved("HeroCoins"), 350);
    const AnalyticsEvent::Values opened{
        {"Mode", 2}, {"Character", 1}, {"Keys", 4}, {"Gold", 350}, {"Level", 0}};
    EXPECT_EQ(t.logged("Pause"), opened);
    for (const std::string_view key : {"resume", "restart", "town", "moregold", "accept_gs"}) {
      EXPECT_TRUE(t.shows(t.text(key))) << key;
    }
    EXPECT_EQ(t.timesDrawn(pic_box_hd), 1);
    EXPECT_EQ(selectedLabel(t), t.text("resume"));

    // Nothing stirs meanwhile.
    const double x = t.hero().position.x;
    // Right is held for a full second, long enough for a free hero to move, and released before
    // the closer runs so that the two inputs do not mix.
    t.game.input.setKey(Key::right, true);
    t.wait(1_s);
    t.game.input.setKey(Key::right, false);
    t.tick();
    EXPECT_EQ(t.hero().position.x, x);

    close(t);
    t.tick();
    EXPECT_FALSE(pauseMenuOpen(t));
    EXPECT_FALSE(t.game.pause);
    EXPECT_EQ(t.game.count<obj_pause>(), 0);
    EXPECT_EQ(t.game.count<MenuPlank>(), 0);
    t.game.input.setKey(Key::right, true);
    t.wait(1_s);
    EXPECT_GT(t.hero().position.x, x);
  }
}

TEST(PauseMenu, ThePadStepsThroughThePlanksAndWrapsAtBothEnds) {
  InStage t("", Hero::hero, true);
  t.openPause();
  // Counted from here because a sound played while opening must not enter the sum. The two taps
  // and two pushes below add four. Up from resume, the first plank, wraps to moregold, the last,
  // and Down wraps back.
  const int moves = t.timesPlayed(snd_menu_move);
  t.tap(PadButton::up);
  EXPECT_EQ(selectedLabel(t), t.text("moregold"));
  t.tap(PadButton::down);
  EXPECT_EQ(selectedLabel(t), t.text("resume"));
  push(t, {0, 0.9});
  EXPECT_EQ(selectedLabel(t), t.text("restart"));
  push(t, {0, -0.9});
  EXPECT_EQ(selectedLabel(t), t.text("resume"));
  EXPECT_EQ(t.timesPlayed(snd_menu_move), moves + 4);

  // Sideways does nothing here.
  t.tap(PadButton::right);
  push(t, {0.9, 0});
  EXPECT_EQ(selectedLabel(t), t.text("resume"));
  EXPECT_EQ(t.timesPlayed(snd_menu_move), moves + 4);
}

TEST(PauseMenu, PadAOnAPlankSoundsBesidesThePlanksOwnClick) {
  InStage t("", Hero::hero, true);
  // Two rounds tell one sound per press from one per test: each A must add one click at priority 1
  // and one at priority 0.
  for (int time = 0; time < 2; ++time) {
    t.openPause();
    t.tap(PadButton::a);  // on resume
    ASSERT_FALSE(pauseMenuOpen(t));
  }
  EXPECT_EQ(t.timesPlayed(snd_click, 1), 2);
  EXPECT_EQ(t.timesPlayed(snd_click, 0), 2);
}

TEST(PauseMenu, RestartAndTownTakeNoGoldAndWipeTheAttemptsPoints) {
  for (const bool toTown : {false, true}) {
    SCOPED_TRACE(toTown ? "town" : "restart");
    InStage t("HeroCoins=1000\nHeroPoints=40");
    t.game.points = 500;
    t.openPause();
    if (toTown) {
      t.click<obj_pause_town>();
    } else {
      t.click<obj_pause_restart>();
    }
    EXPECT_EQ(t.timesLogged(toTown ? "Return To Town" : "Restart"), 1);
    using Values = AnalyticsEvent::Values;
    // The whole set of values is compared, so the town event also fails if it carries Gold.
    const Values told =
        toTown ? Values{{"Mode", 2}, {"Character", 1}, {"Keys", 0}, {"Stage", 2}}
               : Values{{"Mode", 2}, {"Character", 1}, {"Keys", 0}, {"Gold", 1000}, {"Stage", 2}};
    EXPECT_EQ(t.logged(toTown ? "Return To Town" : "Restart"), told);
    EXPECT_EQ(t.game.count<vfx_trans>(), 1);
    EXPECT_EQ(t.game.points, 0);
    EXPECT_EQ(t.saved("HeroPoints"), 0);
    EXPECT_EQ(t.saved("HeroCoins"), 1000);

    ASSERT_TRUE(t.waitForRoom(toTown ? Room::rm_town_hd : Room::rm_game_hd));
    EXPECT_EQ(t.game.coins, 1000);
    EXPECT_FALSE(t.game.pause);
    EXPECT_FALSE(pauseMenuOpen(t));
  }
}

TEST(PauseMenu, OnceAWayOutIsChosenNothingElseOnItActs) {
  InStage t("HeroCoins=1000\nKeys=3", Hero::hero, true);
  t.openPause();
  // More gold ignores clicks just after the menu opens. Without this wait the exchange would stay
  // shut for that reason, and the test would say nothing about the chosen way out.
  t.wait(0.5_s);
  t.click<obj_pause_town>();
  // All within the curtain's fall.
  t.click<obj_pause_restart>();
  t.click<obj_pause_exchange>();
  t.click<obj_pause_resume>();
  t.tap(PadButton::a);
  t.tap(PadButton::b);
  t.tap(Key::escape);

  EXPECT_TRUE(pauseMenuOpen(t));
  EXPECT_TRUE(t.game.pause);
  EXPECT_EQ(t.game.count<objKeyExchange>(), 0);
  EXPECT_EQ(t.timesLogged("Restart"), 0);
  EXPECT_EQ(t.timesLogged("Return To Town"), 1);
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  EXPECT_EQ(t.game.coins, 1000);
  EXPECT_EQ(t.game.keys, 3);
}

TEST(PauseMenu, MoreGoldWaitsAMomentAfterTheMenuOpens) {
  InStage t;
  t.openPause();
  t.click<obj_pause_exchange>();
  // The early click is dropped, not kept for later: the exchange is still absent a tick on.
  t.tick();
  EXPECT_EQ(t.game.count<objKeyExchange>(), 0);

  t.wait(0.3_s);
  t.click<obj_pause_exchange>();
  EXPECT_EQ(t.game.count<objKeyExchange>(), 1);
  EXPECT_FALSE(t.the<obj_menu_pause>().visible);
}

TEST(PauseMenu, ItsTitleBlinksWhileTheMenuShowsAndHidesUnderTheKeyExchange) {
  InStage t;
  t.openPause();
  EXPECT_EQ(t.timesPlayed(snd_pause), 1);
  int shown = 0;
  // One frame is looked at per tick, so a title lit half the time is counted in 15 of 30. These
  // ticks also use up the moment in which more gold does not answer.
  for (int tick = 0; tick < 30; ++tick) {
    t.tick();
    shown += t.timesDrawn(spr_pause);
  }
  EXPECT_EQ(shown, 15);

  t.click<obj_pause_exchange>();
  for (int tick = 0; tick < 30; ++tick) {
    t.tick();
    EXPECT_EQ(t.timesDrawn(spr_pause), 0);
  }
}

}  // namespace
}  // namespace drel
