#include "stage/windows/end_of_stage.h"

#include "framework/curtain.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/windows/pause_menu.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// Stands in for the pause menu, whatever it is built on: it holds the stage while it is open.
class PauseMenu final : public Object {
  void create() override { game().pause = true; }
  void destroyed() override { game().pause = false; }
};

// Any window that opens over the scroll.
class CoveringWindow final : public p_window {};

// Beats the stage's boss at once and lets the hero walk off, with a tally of 42 foes, 1234 gold
// and 5678 points. Returns in the tick that the window opens, or false if it does not.
[[nodiscard]] bool winStage(TestGame& t, int stage) {
  t.enterStage(stage);
  auto& director = t.the<p_mobboss>();
  director.KoCount = 12;
  director.KoTotal = 30;
  t.game.coins = 1234;
  t.game.points = 5678;
  auto& controller = t.the<p_level_controller>();
  controller.completeStage();
  // From the last section, clear of the first section's foes.
  t.the<p_player>().position.x = 2.9 * sectionWidth;
  controller.scheduleWalkOff();
  return t.waitFor<wnd_endstage>(6_s);
}

bool windowShows(TestGame& t) { return t.game.count<wnd_endstage>() == 1; }
bool prompts(TestGame& t) { return t.shows(t.text("gs_continue")); }

// The opacity at which the tally's gold was written, in its black ink; 0 if it was not. The score
// row shows the gold too, in white.
double tallyShown(const TestGame& t) {
  for (const auto& line : t.platform.screen.lines) {
    if (line.text == "1234" && line.look.colour == colours::black) return line.look.alpha;
  }
  return 0;
}

// Ticks until the tally is fully shown.
bool waitForFullTally(TestGame& t) {
  return t.waitUntil([&] { return tallyShown(t) == 1; }, 3_s);
}

// Ticks until the prompt shows; false if it does not within the time the scroll takes.
bool waitForPrompt(TestGame& t) {
  return t.waitUntil([&] { return prompts(t); }, 3_s);
}

// The x of the scroll's caps in the last frame, in screen pixels.
std::vector<double> capsAt(const TestGame& t) {
  std::vector<double> xs;
  for (const auto& drawn : t.platform.screen.sprites) {
    if (drawn.sprite == &spr_scroll_cap) xs.push_back(drawn.at.x);
  }
  return xs;
}

TEST(EndOfStage, ShowsTheStageJustWonWithItsNameOnTwoLinesAndItsTally) {
  for (const int stage : {3, 8}) {
    SCOPED_TRACE(stage);
    TestGame t;
    t.plugInPad();
    ASSERT_TRUE(winStage(t, stage));
    EXPECT_TRUE(t.game.merchant);
    EXPECT_FALSE(t.game.pause);  // so that the pause menu may open over it
    const AnalyticsEvent::Values opened{{"Stage", stage}, {"Character", 1}};
    EXPECT_EQ(t.logged("Open Stage End"), opened);

    ASSERT_TRUE(waitForPrompt(t));
    const std::string name = t.text("ss" + std::to_string(stage));
    const std::size_t dash = name.find(" - ");
    ASSERT_NE(dash, std::string::npos);
    EXPECT_TRUE(t.shows(name.substr(0, dash)));
    EXPECT_TRUE(t.shows(name.substr(dash + 3)));
    EXPECT_EQ(t.timesDrawn(stage == 3 ? pic_stage_3 : pic_stage_8), 1);
    for (const std::string_view number : {"42", "1234", "5678"}) {
      EXPECT_TRUE(t.shows(number)) << number;
    }
  }
}

TEST(EndOfStage, FadesInThenUnrollsToTheViewsEdgesThenFadesInTheTally) {
  TestGame t;
  t.plugInPad();
  ASSERT_TRUE(winStage(t, 2));
  const int fanfares = t.timesPlayed(snd_fanfare);

  t.tick(29);
  EXPECT_EQ(t.timesPlayed(snd_fanfare), fanfares);
  t.tick();
  EXPECT_EQ(t.timesPlayed(snd_fanfare), fanfares + 1);

  // A fifth of a second later it unrolls for 17 frames, until the caps stand 64 x scale in from
  // the edges of the view.
  const double inset = 64 * scale * screenSize.x / roomW;
  const std::vector<double> open{inset, screenSize.x - inset};
  t.tick(6 + 16 - 1);
  EXPECT_NE(capsAt(t), open);
  EXPECT_FALSE(tallyShown(t) > 0);
  t.tick();
  EXPECT_EQ(capsAt(t), open);

  t.tick(29);
  EXPECT_TRUE(tallyShown(t) > 0);
  EXPECT_FALSE(prompts(t));
  t.tick();
  EXPECT_TRUE(prompts(t));
}

TEST(EndOfStage, PadALeadsOnOnlyOnceTheTallyIsShown) {
  TestGame t;
  t.plugInPad();
  ASSERT_TRUE(winStage(t, 2));
  // The prompt comes 82 ticks after the window.
  for (int tap = 0; tap < 40; ++tap) {
    t.tap(PadButton::a);
    ASSERT_TRUE(windowShows(t));
  }
  ASSERT_TRUE(waitForPrompt(t));
  t.wait(30_s);
  EXPECT_TRUE(windowShows(t));

  t.tap(PadButton::a);
  t.tick();
  EXPECT_FALSE(windowShows(t));
  EXPECT_FALSE(t.game.merchant);
}

TEST(EndOfStage, ContinuingLeadsToTheNextStageOrAfterTheLastToTheEnding) {
  for (const int stage : {3, 8}) {
    SCOPED_TRACE(stage);
    TestGame t;
    t.plugInPad();
    ASSERT_TRUE(winStage(t, stage));
    ASSERT_TRUE(waitForPrompt(t));
    t.tap(PadButton::a);
    t.tick();
    EXPECT_EQ(t.game.points, 0);
    EXPECT_EQ(t.saved("HeroPoints"), 0);
    if (stage == stageCount) {
      EXPECT_TRUE(t.waitForRoom(Room::rm_ending_hd));
    } else {
      ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
      EXPECT_EQ(t.the<p_level_controller>().stagePlayed(), stage + 1);
    }
  }
}

TEST(EndOfStage, WithoutAPadItGoesOnByItselfFiveSecondsLater) {
  const int patience = (5_s).whole();
  {
    SCOPED_TRACE("no pad");
    TestGame t;
    ASSERT_TRUE(winStage(t, 2));
    ASSERT_TRUE(waitForFullTally(t));
    for (int tick = 1; tick < patience; ++tick) {
      t.tick();
      ASSERT_TRUE(windowShows(t));
      ASSERT_FALSE(prompts(t));
    }
    t.tick();
    EXPECT_FALSE(windowShows(t));
    EXPECT_EQ(t.game.count<vfx_trans>(), 1);
  }
  {
    SCOPED_TRACE("pad lost while it waits");
    TestGame t;
    t.plugInPad();
    ASSERT_TRUE(winStage(t, 2));
    ASSERT_TRUE(waitForPrompt(t));
    t.wait(10_s);
    t.unplugPad();
    t.tick();
    EXPECT_FALSE(prompts(t));
    // The lost pad pauses the game, and the scroll waits for the player to come back.
    ASSERT_EQ(t.game.count<obj_menu_pause>(), 1);
    t.wait(20_s);
    ASSERT_TRUE(windowShows(t));
    t.game.destroyAll<obj_menu_pause>();
    t.tick(patience - 1);
    EXPECT_TRUE(windowShows(t));
    t.tick();
    EXPECT_FALSE(windowShows(t));
  }
}

TEST(EndOfStage, APauseMenuOverItHoldsItsPatience) {
  const int patience = (5_s).whole();
  TestGame t;
  ASSERT_TRUE(winStage(t, 2));
  ASSERT_TRUE(waitForFullTally(t));
  t.tick(patience / 2);
  t.game.spawn<PauseMenu>({});
  t.wait(20_s);
  ASSERT_TRUE(windowShows(t));

  t.game.destroyAll<PauseMenu>();
  t.tick(patience - patience / 2 - 1);
  EXPECT_TRUE(windowShows(t));
  t.tick();
  EXPECT_FALSE(windowShows(t));
}

TEST(EndOfStage, TheFoesCountIs999WithoutADirector) {
  TestGame t;
  t.plugInPad();
  ASSERT_TRUE(winStage(t, 2));
  t.the<p_mobboss>().destroy();
  ASSERT_TRUE(waitForPrompt(t));
  EXPECT_TRUE(t.shows("999"));
}

TEST(EndOfStage, AStagePictureThatWillNotLoadLeavesTheScrollBlankButTheWayOnOpen) {
  TestGame t;
  t.platform.screen.missingPictures.insert(&pic_stage_2);
  t.plugInPad();
  ASSERT_TRUE(winStage(t, 2));
  ASSERT_TRUE(waitForPrompt(t));
  EXPECT_FALSE(tallyShown(t) > 0);
  EXPECT_EQ(t.timesDrawn(spr_scroll_mid), 1);
  t.tap(PadButton::a);
  t.tick();
  EXPECT_FALSE(windowShows(t));
}

TEST(EndOfStage, AWindowOverItKeepsPadAForItself) {
  const std::pair<std::string_view, void (*)(TestGame&)> covers[] = {
      {"pause menu", [](TestGame& t) { t.game.spawn<PauseMenu>({}); }},
      {"other window", [](TestGame& t) { t.game.spawn<CoveringWindow>({}); }},
  };
  for (const auto& [what, cover] : covers) {
    SCOPED_TRACE(what);
    TestGame t;
    t.plugInPad();
    ASSERT_TRUE(winStage(t, 2));
    ASSERT_TRUE(waitForPrompt(t));
    cover(t);
    t.tap(PadButton::a);
    t.wait(1_s);
    EXPECT_TRUE(windowShows(t));

    t.game.destroyAll<PauseMenu>();
    t.game.destroyAll<CoveringWindow>();
    t.tick();
    t.tap(PadButton::a);
    t.tick();
    EXPECT_FALSE(windowShows(t));
  }
}

TEST(EndOfStage, AWayOutAlreadyTakenIsNotTurnedToTheNextStage) {
  TestGame t;
  ASSERT_TRUE(winStage(t, 2));
  ASSERT_TRUE(waitForFullTally(t));
  // While the curtain falls, the scroll's patience runs out.
  t.wait(4.6_s);
  t.game.goToRoom(Room::rm_town_hd);  // as the pause menu's town button does
  EXPECT_TRUE(t.waitForRoom(Room::rm_town_hd));
}

}  // namespace
}  // namespace drel
