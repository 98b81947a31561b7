#include "stage/scenes/ending.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/curtain.h"
#include "framework/game_controller.h"
#include "framework/notice.h"
#include "menus/main_menu/menu_controller.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// The ending's length, from its room's opening to the curtain that ends it.
constexpr Frames wholeEnding = 26.75_s;

// The highest opacity at which the last frame drew a sprite; -1 if it drew none.
double drawnAlpha(const TestGame& t, const Sprite& sprite) {
  double alpha = -1;
  for (const auto& drawn : t.platform.screen.sprites) {
    if (drawn.sprite == &sprite) alpha = std::max(alpha, drawn.look.alpha);
  }
  return alpha;
}

// The opacity at which the last frame wrote a line, not counting its shadow; -1 if it did not.
double writtenAlpha(const TestGame& t, std::string_view text, Colour colour = colours::white) {
  for (const auto& line : t.platform.screen.lines) {
    if (line.text == text && line.look.colour == colour) return line.look.alpha;
  }
  return -1;
}

// Where, in the last frame's drawing order, a sprite was first drawn; -1 if it was not.
int drawnAt(const TestGame& t, const Sprite& sprite) {
  const auto& sprites = t.platform.screen.sprites;
  const auto found = std::ranges::find(sprites, &sprite, &RecordingVideo::DrawnSprite::sprite);
  return found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
}

// Runs the game until `done`, calling `each` after every tick; false if `limit` passes first.
bool runUntil(TestGame& t, const std::function<bool()>& done, const std::function<void()>& each,
              Frames limit) {
  for (int tick = 0; tick < limit.whole(); ++tick) {
    t.tick();
    each();
    if (done()) return true;
  }
  return false;
}

bool curtainFalls(TestGame& t) { return t.game.find<vfx_trans>() != nullptr; }

TEST(Ending, EachStepFollowsTheLastOnTimeAndTheCurtainLeadsToTheMainMenu) {
  TestGame t;
  t.enter(Room::rm_ending_hd);
  const Box& view = t.game.view;
  const double firstStep = perFrame(obj_Ending::firstStop, 4_s);
  // A hundred and twenty steps add up to the stop, give or take what the sum loses to rounding.
  const double firstStop = obj_Ending::firstStop - 1e-6;

  // Each moment, looked for once the one before it has come, comes on time within a sixth of a
  // second: where one step ends in the tick that the next begins, the frames add up a little short.
  bool captionSeen = false;
  struct Moment {
    const char* what;
    std::function<bool()> reached;
    Frames due;
    int tick = -1;
  };
  std::vector<Moment> moments{
      {"the first pan begins", [&] { return view.left > 0; }, 1.5_s},
      {"the first pan stops", [&] { return view.left >= firstStop; }, 5.5_s},
      {"the picture dims", [&] { return t.game.count<vfx_screenfadetext>() == 1; }, 5.5_s},
      {"the caption is dim", [&] { return drawnAlpha(t, spr_black) >= 0.7 - 1e-9; }, 7_s},
      {"the caption shows in full", [&] { return writtenAlpha(t, t.text("end1")) == 1; }, 8.5_s},
      {"the caption fades", [&] { return writtenAlpha(t, t.text("end2")) <= 0; }, 14_s},
      {"the picture is back",
       [&] { return captionSeen && t.game.count<vfx_screenfadetext>() == 0; }, 15.5_s},
      {"the second pan begins", [&] { return view.left > obj_Ending::firstStop + firstStep; },
       16.25_s},
      {"the second pan stops", [&] { return view.left == obj_Ending::lastStop; }, 17.75_s},
      {"the closing line shows",
       [&] { return writtenAlpha(t, t.text("end3"), colours::black) >= 0; }, 17.75_s},
      {"the closing line is clear",
       [&] { return writtenAlpha(t, t.text("end3"), colours::black) == 1; }, 18.75_s},
      {"the screen turns black", [&] { return t.game.count<vfx_fadeout_end>() == 1; }, 20.75_s},
      {"the title card is up", [&] { return t.game.count<obj_fight_end>() == 1; }, 21.75_s},
      {"the first flash", [&] { return t.timesPlayed(snd_flash) == 1; }, 22.4_s},
      {"the name shows", [&] { return t.timesDrawn(pic_Drel_text) == 1; }, 23.2_s},
      {"the black has lifted", [&] { return drawnAlpha(t, spr_black) == -1; }, 23.25_s},
      {"the second flash", [&] { return t.timesPlayed(snd_flash) == 2; }, 23.4_s},
      {"the title card fades", [&] { return drawnAlpha(t, spr_fight_end) < 1; }, 26.4_s},
      {"the curtain falls", [&] { return curtainFalls(t); }, wholeEnding},
  };

  int tick = 0;
  std::vector<double> firstPan;
  double heldAt = -1;  // where the view waits for the caption
  bool viewHeld = true;
  bool titleUp = false;
  ASSERT_TRUE(runUntil(
      t, [&] { return t.game.room() == Room::rm_mainmenu_hd; },
      [&] {
        ++tick;
        captionSeen = captionSeen || t.game.count<vfx_screenfadetext>() == 1;
        for (std::size_t i = 0; i < moments.size(); ++i) {
          Moment& moment = moments[i];
          const bool looked = i == 0 || moments[i - 1].tick >= 0;
          if (looked && moment.tick < 0 && moment.reached()) moment.tick = tick;
        }
        if (view.left > 0 && view.left < firstStop) firstPan.push_back(view.left);
        if (t.game.count<vfx_screenfadetext>() == 1) {
          if (heldAt < 0) heldAt = view.left;
          viewHeld = viewHeld && view.left == heldAt;
        }
        // From the frame after the title card is put up, the story's pictures are gone.
        if (std::exchange(titleUp, t.game.count<obj_fight_end>() == 1)) {
          EXPECT_EQ(t.timesDrawn(pic_BG_ending_2_hd), 0);
        }
      },
      30_s));

  for (const Moment& moment : moments) {
    EXPECT_NEAR(moment.tick, moment.due.whole(), 5) << moment.what;
  }
  // The first pan goes at an even pace, and its last step is not cut back.
  ASSERT_EQ(std::ssize(firstPan), 119);
  for (std::size_t i = 0; i < firstPan.size(); ++i) {
    EXPECT_NEAR(firstPan[i], static_cast<double>(i + 1) * firstStep, 1e-6);
  }
  EXPECT_GE(heldAt, firstStop);
  EXPECT_LT(heldAt, obj_Ending::firstStop + firstStep);
  EXPECT_TRUE(viewHeld);
  EXPECT_EQ(t.game.find<obj_Ending>(), nullptr);
  EXPECT_NE(t.game.find<_menuController>(), nullptr);
  EXPECT_EQ(t.timesPlayed(snd_flash), 2);
}

TEST(Ending, TheBlackLiesOverThePicturesAndTheTitleCardAndTheCaptionFollowsTheView) {
  TestGame t;
  t.enter(Room::rm_ending_hd);
  ASSERT_TRUE(t.waitUntil([&] { return writtenAlpha(t, t.text("end1")) == 1; }, 10_s));
  EXPECT_LT(drawnAt(t, pic_BG_ending_1_hd), drawnAt(t, spr_black));
  EXPECT_LT(drawnAt(t, pic_BG_ending_2_hd), drawnAt(t, spr_black));
  // The caption stands where the camera looks, whatever part of the strip that is.
  const Vec2 head = t.game.toScreen(t.game.view.centre() - Vec2{0, roomH / 2 - roomH / 3});
  const auto& lines = t.platform.screen.lines;
  const auto written =
      std::ranges::find_if(lines, [&](const auto& line) { return line.text == t.text("end1"); });
  ASSERT_NE(written, lines.end());
  EXPECT_NEAR(written->at.x, head.x + 4 * screenSize.x / roomW, 1e-6);  // the shadow, first

  ASSERT_TRUE(t.waitFor<obj_fight_end>(20_s));
  t.tick();
  EXPECT_EQ(t.timesDrawn(pic_BG_ending_1_hd), 0);
  EXPECT_LT(drawnAt(t, spr_fight_end), drawnAt(t, spr_black));
}

TEST(Ending, SavesOnceAsItBeginsAndLeavesTheSaveAloneToTheEnd) {
  TestGame t("Keys=7\nLevel=1");
  t.waitFor<_mgc>();
  t.game.gamecharacter = Hero::ninja;
  t.game.level = 1;
  const int writes = t.platform.disk.writes;
  t.enter(Room::rm_ending_hd);
  EXPECT_EQ(t.platform.disk.writes, writes + 1);
  EXPECT_EQ(t.timesLogged("Play Ending"), 1);
  EXPECT_EQ(t.logged("Play Ending"),
            (AnalyticsEvent::Values{{"Keys", 7}, {"LeveL", 1}, {"Character", 2}}));

  const auto saved = t.platform.disk.read(SaveStore::fileName);
  ASSERT_TRUE(runUntil(
      t, [&] { return curtainFalls(t); },
      [&, down = false]() mutable { t.game.input.setKey(Key::space, down = !down); }, 30_s));
  EXPECT_EQ(t.platform.disk.writes, writes + 1);
  EXPECT_EQ(t.platform.disk.read(SaveStore::fileName), saved);
}

// The only key that the ending answers is Space, with a pirate's cheer for each press.
TEST(Ending, SpaceQueuesOneCheerForEachPressWhetherTheSceneShowsOrNot) {
  TestGame t;
  t.enter(Room::rm_ending_hd);
  for (int press = 0; press < 3; ++press) t.tap(Key::space);
  ASSERT_EQ(t.game.count<objUnlocked>(), 3);
  for (const objUnlocked& notice : t.game.all<objUnlocked>()) {
    EXPECT_EQ(notice.ach, recordCount);
    EXPECT_EQ(notice.what + notice.mid + notice.unlocked, "YARRRRRR MATEY!");
    EXPECT_EQ(notice.position, t.game.viewCorner() + objUnlocked::usualPlace);
  }
  t.tick(2);
  int showing = 0;
  for (const objUnlocked& notice : t.game.all<objUnlocked>()) showing += notice.visible ? 1 : 0;
  EXPECT_EQ(showing, 1);
  EXPECT_TRUE(t.shows("YARRRRRR MATEY!"));
  EXPECT_EQ(t.timesDrawn(pic_ach_10), 1);
  // They show one after the other, each with a record's fanfare.
  ASSERT_TRUE(t.waitUntil([&] { return t.game.count<objUnlocked>() == 0; }, 15_s));
  EXPECT_EQ(t.timesPlayed(snd_fanfare), 3);

  // Behind the black and under the title card the scene is hidden, and still hears Space.
  ASSERT_TRUE(t.waitFor<obj_fight_end>(25_s));
  ASSERT_FALSE(t.the<obj_Ending>().visible);
  t.tap(Key::space);
  EXPECT_EQ(t.game.count<objUnlocked>(), 1);
}

// There is no skip: clicks and every button of the pad leave the ending to its clock.
TEST(Ending, NeitherTheMouseNorThePadCutsItShortOrHoldsItUp) {
  enum class Hands { none, mouse, pad };
  std::vector<int> lengths;
  for (const Hands hands : {Hands::none, Hands::mouse, Hands::pad}) {
    SCOPED_TRACE(static_cast<int>(hands));
    TestGame t;
    t.plugInPad();
    t.enter(Room::rm_ending_hd);
    // Every half second a click in the middle of the view, or a tap of the pad's next button.
    int ticks = 0;
    while (!curtainFalls(t) && ticks < (30_s).whole()) {
      if (hands == Hands::none || ticks % 15 != 0) {
        t.tick();
        ++ticks;
        continue;
      }
      if (hands == Hands::mouse) {
        t.clickAt(t.game.view.centre());
      } else {
        t.tap(static_cast<PadButton>(ticks / 15 % static_cast<int>(PadButton::count)));
      }
      ticks += 2;
    }
    lengths.push_back(ticks);
    EXPECT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd, 2_s));
  }
  EXPECT_NEAR(lengths[0], wholeEnding.whole(), 2);
  EXPECT_EQ(lengths, std::vector(3, lengths[0]));
}

TEST(Ending, TheLastStagesTuneGoesOnUntilTheMainMenuPlaysItsOwn) {
  TestGame t;
  t.enterStage(stageCount);
  ASSERT_EQ(t.platform.speaker.music, &mus_stage_8);
  const int tracks = t.platform.speaker.tracksStarted;
  t.game.goToRoom(Room::rm_ending_hd);
  ASSERT_TRUE(t.waitForRoom(Room::rm_ending_hd));
  ASSERT_TRUE(t.waitUntil([&] { return curtainFalls(t); }, 30_s));
  EXPECT_EQ(t.platform.speaker.music, &mus_stage_8);
  EXPECT_EQ(t.platform.speaker.tracksStarted, tracks);
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  EXPECT_EQ(t.platform.speaker.music, &mus_menu);
}

// A title card that goes with its room, not by fading out, must not pull the game back to the menu.
TEST(Ending, LeavingTheRoomOtherwiseLeadsOnlyWhereItWasSent) {
  TestGame t;
  t.enter(Room::rm_ending_hd);
  ASSERT_TRUE(t.waitFor<obj_fight_end>(25_s));
  t.game.goToRoom(Room::rm_town_hd);
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  t.wait(3_s);
  EXPECT_EQ(t.game.room(), Room::rm_town_hd);
  EXPECT_FALSE(curtainFalls(t));
}

}  // namespace
}  // namespace drel
