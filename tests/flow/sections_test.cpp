/*
 * Plays stages through the game loop and checks how two counters hand over a section. The
 * director's CurrentStage moves on when the time limit runs out; the controller's stage drops to 0
 * when the way opens, and its transition holds the finished section's number until the hero has
 * been scrolled into the next. The wall ahead goes when the way opens and is back once the scroll
 * ends. Other tests cover a stage's set-up, levels gained and the rampage award.
 */
#include "foes/foe.h"
#include "foes/spawner.h"
#include "framework/effects/floating_text.h"
#include "framework/effects/puffs.h"
#include "framework/game_controller.h"
#include "stage/scenes/banners.h"
#include "stage/wave_tables.h"
#include "tests/flow/stage_in_play.h"

namespace drel {
namespace {

using Walls = std::vector<double>;
// In units before scaling, the borders of three sections; a list that lacks one of them tells
// which way is open.
const Walls allWalls{0, 1024, 2048, 3072};

// A stage whose first section's time has run out: the way to the second is open.
class WayOpen : public StageInPlay {
 public:
  explicit WayOpen(int stage = 2) : StageInPlay(stage) {
    shieldHero();
    const Frames limit = stagePlan(stage).TTC[0];
    // The limit runs from the fight banner, a second into the stage, and the way opens a second
    // after it ends; the last second is to spare. A constructor cannot make a fatal assertion, so
    // the count is kept for each test to check first.
    ticksToEnd = ticksUntil([&] { return controller().stage == 0; }, 1_s + limit + 2_s);
  }

  // Walks the hero right until the scroll has begun; false if it does not.
  bool walkIntoTheScroll() {
    game.input.setKey(Key::right, true);
    const bool begun = waitUntil([&] { return game.view.left > 0; }, 20_s);
    game.input.setKey(Key::right, false);
    return begun;
  }

  int ticksToEnd = -1;
};

TEST(StageSetUp, TellsWhatIsPlayedAndPutsTheHeroBehindFourWalls) {
  struct Case {
    Mode mode;
    Hero chosen;
    Hero plays;
    Vec2 start;
    std::string_view event;
    AnalyticsEvent::Values values;
  };
  for (const auto& [mode, chosen, plays, start, event, values] : {
           Case{Mode::quest,
                Hero::ninja,
                Hero::ninja,
                scaled(64, 478),
                "Load Quest",
                {{"Level", 3}, {"Character", 2}}},
           // The quest is no dragon's.
           Case{Mode::quest,
                Hero::dragon,
                Hero::hero,
                scaled(64, 478),
                "Load Quest",
                {{"Level", 3}, {"Character", 1}}},
           Case{Mode::rampage,
                Hero::dragon,
                Hero::dragon,
                scaled(92, 458),
                "Load Rampage",
                {{"Level", 3}}},
       }) {
    SCOPED_TRACE(event);
    TestGame t;
    ASSERT_TRUE(t.waitFor<_mgc>());
    t.game.level = 3;
    t.game.gamemode = mode;
    t.game.chooseHero(chosen);
    const int writes = t.platform.disk.writes;
    t.enter(Room::rm_game_hd);

    EXPECT_EQ(t.game.gamecharacter, plays);
    EXPECT_EQ(t.the<p_player>().position, start);
    EXPECT_EQ(t.logged(event), values);
    EXPECT_GT(t.platform.disk.writes, writes);
    EXPECT_NE(t.platform.speaker.music, nullptr);
    std::vector<double> walls;
    for (const obj_lvl_wall& wall : t.game.all<obj_lvl_wall>()) {
      walls.push_back(wall.position.x / scale);
      EXPECT_EQ(wall.position.y, 256 * scale);
    }
    std::ranges::sort(walls);
    EXPECT_EQ(walls, allWalls);
  }
}

TEST(Sections, HeldRightInAFightTheHeroStopsAtTheWallAhead) {
  StageInPlay t;
  t.shieldHero();
  t.game.input.setKey(Key::right, true);
  t.wait(20_s);
  const double x = t.hero().position.x;
  t.wait(2_s);
  EXPECT_EQ(t.hero().position.x, x);
  EXPECT_LE(t.hero().box().right, sectionWidth - 16 * scale);  // the wall's face
  // One more step would cross the face, so he stands against the wall and was not halted far short
  // of it.
  EXPECT_GT(t.hero().box().right + t.hero().sp, sectionWidth - 16 * scale);
  EXPECT_EQ(t.game.view.left, 0);
}

TEST(Sections, TheFirstEndsAtItsTimeLimitAndOpensTheWayASecondLater) {
  StageInPlay t;
  t.shieldHero();
  const int limit = stagePlan(2).TTC[0].whole();
  ASSERT_EQ(t.ticksUntil([&] { return t.game.count<obj_fight>() == 1; }), (1_s).whole());
  ASSERT_EQ(t.ticksUntil([&] { return t.director().CurrentStage == 2; }, 200_s), limit);
  EXPECT_EQ(t.game.count<p_spawner>(), 0);
  EXPECT_GT(t.game.count<p_bads>(), 0);  // the foes stay
  // The director is already at 2 while the controller still holds 1: the way opens only when the
  // second between them is over.
  EXPECT_EQ(t.controller().stage, 1);

  // The second is held back for a second, paused or not.
  t.game.pause = true;
  t.tick((1_s).whole() - 1);
  EXPECT_EQ(t.controller().stage, 1);
  EXPECT_EQ(t.walls(), allWalls);
  t.tick();
  EXPECT_EQ(t.controller().stage, 0);
  EXPECT_EQ(t.controller().transition, 1);
  EXPECT_EQ(t.walls(), (Walls{0, 2048, 3072}));
  ASSERT_EQ(t.game.count<obj_go>(), 1);
  EXPECT_EQ(t.the<obj_go>().position, (Vec2{sectionWidth - 150 * scale, roomH / 4}));
}

TEST(Sections, TheHeroWalksToTheBorderAndTheScrollCarriesHimIntoTheNext) {
  WayOpen t;
  ASSERT_GT(t.ticksToEnd, 0);
  auto& hero = t.hero();
  const double border = sectionWidth;

  // Held right, he walks to 36 units short of the border, and the next command starts the scroll.
  double x = hero.position.x;
  t.game.input.setKey(Key::right, true);
  ASSERT_TRUE(t.waitUntil(
      [&] {
        // Once the view has moved, x is left alone, so it keeps the place where his own walk ended
        // and not one that the scroll has carried him to.
        if (t.game.view.left > 0) return true;
        x = hero.position.x;
        return false;
      },
      20_s));
  t.game.input.setKey(Key::right, false);
  EXPECT_GE(x, border - 36 * scale);
  EXPECT_LT(x, border - 36 * scale + hero.sp);
  EXPECT_EQ(t.game.count<obj_go>(), 0);

  // Left, right and the action are the scroll's while it runs.
  std::vector<double> steps;
  double left = t.game.view.left;
  // The view started from 0, so its left edge now is the length of the first step, taken before
  // this loop.
  steps.push_back(left);
  const double y = hero.position.y;
  t.game.input.setKey(Key::left, true);
  t.game.input.setKey(Key::space, true);
  while (t.game.view.left < sectionWidth && steps.size() < 200) {
    t.tick();
    steps.push_back(t.game.view.left - left);
    left = t.game.view.left;
    EXPECT_EQ(hero.face, 1);
    EXPECT_EQ(hero.position.y, y);  // no jump
  }
  t.game.input.setKey(Key::left, false);
  t.game.input.setKey(Key::space, false);
  // At 12 * scale, or 24 units, a step, 85 steps make 2040, and the 86th covers the last 8.
  EXPECT_EQ(steps.size(), 86u);
  EXPECT_EQ(steps[1], 12 * scale);
  EXPECT_EQ(steps.back(), 8);  // of the 2048 units
  EXPECT_GE(hero.position.x, border + 128 * scale);
  EXPECT_LT(hero.position.x, border + 128 * scale + hero.sp);
  EXPECT_EQ(t.walls(), (Walls{0, 2048, 3072}));

  // The scroll ends in the next frame, with the wall behind made again; the fight follows.
  t.tick();
  EXPECT_EQ(t.controller().stage, 2);
  EXPECT_EQ(t.controller().transition, 0);
  EXPECT_EQ(t.walls(), allWalls);
  EXPECT_EQ(t.ticksUntil([&] { return t.game.count<obj_fight>() == 1; }), (1_s).whole());
  EXPECT_EQ(t.the<obj_fight>().position.x, sectionWidth + sectionWidth / 2);
}

TEST(Sections, AHeroWhoStopsShortOfTheBorderKeepsTheNextSectionWaiting) {
  WayOpen t;
  ASSERT_GT(t.ticksToEnd, 0);
  t.game.input.setKey(Key::right, true);
  // One second's walk leaves him short of the point where the scroll starts, and time alone must
  // not start it: the section waits for his steps.
  t.wait(1_s);
  t.game.input.setKey(Key::right, false);
  t.wait(100_s);
  EXPECT_EQ(t.controller().transition, 1);
  EXPECT_EQ(t.game.count<obj_go>(), 1);
  EXPECT_EQ(t.game.count<p_spawner>(), 0);
  EXPECT_EQ(t.game.count<obj_fight>(), 0);
  EXPECT_EQ(t.director().CurrentStage, 2);
}

TEST(Sections, TheSecondEndsAtItsTimeLimitAndOpensTheWayAtOnce) {
  WayOpen t;
  ASSERT_GT(t.ticksToEnd, 0);
  ASSERT_TRUE(t.walkIntoTheScroll());
  ASSERT_TRUE(t.waitUntil([&] { return t.controller().stage == 2; }, 5_s));
  const int limit = stagePlan(2).TTC[1].whole();
  // Ticks are counted from the scroll's end, so the second before the banner comes on top of the
  // limit.
  ASSERT_EQ(t.ticksUntil([&] { return t.director().CurrentStage == 3; }, 200_s),
            (1_s).whole() + limit);
  // Read in the same tick that the limit ran out: unlike after the first section, nothing is held
  // back for a second.
  EXPECT_EQ(t.controller().stage, 0);
  EXPECT_EQ(t.controller().transition, 2);
  EXPECT_EQ(t.walls(), (Walls{0, 1024, 3072}));
  ASSERT_EQ(t.game.count<obj_go>(), 1);
  EXPECT_EQ(t.the<obj_go>().position, (Vec2{2 * sectionWidth - 150 * scale, roomH / 4}));
}

TEST(LevelUp, ExperienceThatCallsForTwoLevelsGivesOneOfEachSign) {
  // A level that the stored experience does not bear out is set right once the fight begins.
  StageInPlay t(2, Hero::hero, "HeroXP=3500\nHeroLevel=1");
  t.shieldHero();
  t.tick((1_s).whole() - 1);
  EXPECT_EQ(t.game.lvl, 1);
  EXPECT_EQ(t.timesPlayed(snd_level_up), 0);
  t.tick();
  ASSERT_EQ(t.game.count<obj_fight>(), 1);
  EXPECT_EQ(t.game.lvl, 3);

  // Whatever signs the rise from 1 to 3 left are cleared, so that the counts of one below belong
  // to the next rise alone.
  t.game.destroyAll<vfx_floating_text>();
  t.game.destroyAll<vfx_level_up>();
  t.game.showLVLup = false;
  const int sounds = t.timesPlayed(snd_level_up);
  t.tick();
  t.game.xp += 2500;
  t.tick();
  // The stored 3500 and these 2500 make 6000, which lifts the hero from 3 to 6 in a single tick;
  // three levels at once still give one sound, one sign and one text.
  EXPECT_EQ(t.game.lvl, 6);
  EXPECT_TRUE(t.game.showLVLup);
  EXPECT_EQ(t.timesPlayed(snd_level_up), sounds + 1);
  EXPECT_EQ(t.game.count<vfx_level_up>(), 1);
  ASSERT_EQ(t.game.count<vfx_floating_text>(), 1);
  const auto& text = t.the<vfx_floating_text>();
  EXPECT_EQ(text.text, t.text("levelup"));
  EXPECT_EQ(text.color, colours::darkGreen);
  EXPECT_EQ(t.saved("Prog_A_1"), 6);
  EXPECT_EQ(t.saved("Prog_A_2"), 6);
}

TEST(Rampage, EachSectionIsReportedThreeAndAHalfSecondsAfterItsBanner) {
  StageInPlay t(2, Hero::dragon);
  t.shieldHero();
  ASSERT_TRUE(t.waitFor<obj_fight>(2_s));
  // Counted from the tick in which the banner appears. The log is then checked as well, where the
  // award must stand once and not once a frame.
  EXPECT_EQ(t.ticksUntil([&] { return t.saved("Lock_A_10") == 0; }), (3.5_s).whole());
  EXPECT_EQ(t.timesLogged("Award Achievement 10"), 1);
}

}  // namespace
}  // namespace drel
