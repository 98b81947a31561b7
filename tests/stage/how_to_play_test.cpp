/*
 * Checks the card that pauses the first stage: what it shows for each hero, what closes it and
 * when the fight then begins. The card closes a quarter second after the press, and the banner
 * follows one second after the closing, so the timing tests wait for the card to go before they
 * start to count. Later stages skip the card and keep just the one-second delay.
 */
#include "stage/windows/how_to_play.h"

#include "foes/spawner.h"
#include "stage/player.h"
#include "stage/scenes/banners.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// Any window that opens over the card.
class CoveringWindow final : public p_window {};

bool cardShows(TestGame& t) { return t.game.count<objHowToPlay>() == 1; }

// Runs until the card is gone, then counts the ticks to the fight banner.
int ticksFromCloseToFight(TestGame& t) {
  EXPECT_TRUE(t.waitUntil([&] { return !cardShows(t); }, 1_s));
  int ticks = 0;
  // The limit of five seconds keeps a missing banner from hanging the test: the count then comes
  // back too large and fails the caller's comparison.
  while (t.game.count<obj_fight>() == 0 && ticks < (5_s).whole()) {
    t.tick();
    ++ticks;
  }
  return ticks;
}

TEST(HowToPlay, TheFirstStageOpensOnTheCurrentHerosPage) {
  struct Case {
    Hero hero;
    std::string_view title;
    std::string_view action;
  };
  // Each row pairs a hero with the title and the action text that only that hero's page is checked
  // for; the other texts and the glyphs are common to all four.
  for (const auto& [hero, title, action] : {
           Case{Hero::hero, "howhero1", "jump_gs"},
           Case{Hero::ninja, "howninja1", "star_gs"},
           Case{Hero::mage, "howmage1", "magic_gs"},
           Case{Hero::dragon, "howdragon1", "fire_gs"},
       }) {
    SCOPED_TRACE(title);
    TestGame t;
    t.enterStage(1, hero);
    ASSERT_TRUE(cardShows(t));
    EXPECT_TRUE(t.game.pause);
    for (const std::string_view key :
         {title, action, std::string_view("move_gs"), std::string_view("shop_gs"),
          std::string_view("pause_gs"), std::string_view("play")}) {
      EXPECT_TRUE(t.shows(t.text(key))) << key;
    }
    EXPECT_EQ(t.timesDrawn(pic_SelectMode_sd), 1);
    for (const Sprite* glyph : {&spr_gs_ls, &spr_gs_y, &spr_gs_start}) {
      EXPECT_EQ(t.timesDrawn(*glyph), 1) << glyph->name;
    }
    EXPECT_EQ(t.timesDrawn(spr_gs_a), 2);  // on the page, and in the prompt
  }
}

TEST(HowToPlay, LaterStagesStartTheFightAfterTheDelayAlone) {
  for (const int stage : {2, 8}) {
    TestGame t;
    t.enterStage(stage);
    EXPECT_EQ(t.game.count<objHowToPlay>(), 0);
    EXPECT_FALSE(t.game.pause);
    t.wait(1_s);
    EXPECT_EQ(t.game.count<obj_fight>(), 1) << stage;
  }
}

TEST(HowToPlay, PadAClosesItAndTheFightBeginsOneSecondLater) {
  TestGame t;
  t.plugInPad();
  t.enterStage(1);
  // Counted while the card is up, so that the closing can be seen to unload exactly one picture.
  const int pictures = t.platform.screen.loadedPictures;
  const double heroX = t.the<p_player>().position.x;

  // Nothing stirs while it shows: no waves, no walking.
  t.pad().set(PadButton::right, true);
  t.wait(10_s);
  // Released before the card closes, so the hero doesn't walk off once the pause ends.
  t.pad().set(PadButton::right, false);
  EXPECT_EQ(t.game.count<p_spawner>(), 0);
  EXPECT_EQ(t.game.count<obj_fight>(), 0);
  EXPECT_EQ(t.the<p_player>().position.x, heroX);

  t.tap(PadButton::a);
  EXPECT_TRUE(cardShows(t));  // for a quarter second
  // The second is counted from the card's going and not from the press, which came a quarter
  // second earlier.
  EXPECT_EQ(ticksFromCloseToFight(t), (1_s).whole());
  EXPECT_FALSE(t.game.pause);
  EXPECT_EQ(t.platform.screen.loadedPictures, pictures - 1);
  EXPECT_TRUE(t.waitUntil([&] { return t.game.count<p_spawner>() > 0; }, 3_s));
}

TEST(HowToPlay, TheKeyboardAloneDoesNotCloseIt) {
  TestGame t;
  t.plugInPad();
  t.enterStage(1);
  for (const Key key : {Key::space, Key::enter, Key::escape, Key::up, Key::shift, Key::right}) {
    t.tap(key);
  }
  // Of the pad's buttons these three must not close the card either.
  for (const PadButton button : {PadButton::b, PadButton::start, PadButton::select}) {
    t.tap(button);
  }
  // Longer than the quarter second a closing takes, so a press that had worked would be noticed.
  t.wait(1_s);
  EXPECT_TRUE(cardShows(t));
  EXPECT_TRUE(t.game.pause);
}

TEST(HowToPlay, WithoutAPadItsCloseButtonShowsAsAPlateForTheMouse) {
  TestGame t;
  t.enterStage(1);
  EXPECT_EQ(t.timesDrawn(spr_plate), 1);
  EXPECT_TRUE(t.shows(t.text("ok_gs")));

  t.click<btn_pop_back>();
  EXPECT_EQ(ticksFromCloseToFight(t), (1_s).whole());
}

TEST(HowToPlay, WithAPadTheCloseButtonIsNotShownButAClickThereStillCloses) {
  TestGame t;
  t.plugInPad();
  t.enterStage(1);
  EXPECT_EQ(t.timesDrawn(spr_plate), 0);
  EXPECT_FALSE(t.shows(t.text("ok_gs")));
  EXPECT_FALSE(t.shows(t.text("close")));

  // The button is there though nothing of it is drawn, so the mouse can close the card with a pad
  // plugged in.
  t.click<btn_pop_back>();
  EXPECT_EQ(ticksFromCloseToFight(t), (1_s).whole());
}

TEST(HowToPlay, AWindowOpenedOverItKeepsThePressesForItself) {
  TestGame t;
  t.plugInPad();
  t.enterStage(1);
  // The spot is noted before the cover opens, so that the click goes to the place on the screen
  // where the button lies beneath it.
  const Vec2 plate = t.the<btn_pop_back>().box().centre();
  auto& cover = t.game.spawn<CoveringWindow>({});

  t.tap(PadButton::a);
  t.clickAt(plate);
  t.wait(1_s);
  EXPECT_TRUE(cardShows(t));

  cover.destroy();
  // The tick lets the cover's going take effect before A is pressed again, this time for the card.
  t.tick();
  t.tap(PadButton::a);
  EXPECT_EQ(ticksFromCloseToFight(t), (1_s).whole());
}

}  // namespace
}  // namespace drel
