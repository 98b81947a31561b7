/*
 * These tests play a stage through its sections, its boss and its end, and check what happens when
 * a death, a pause or a departure falls in between. StageFlow enters the stage and lends its bot
 * to reach a given point; the test then lets the bot go and works the keys or the game's state
 * itself. Time passes only through the waits, ticks and bot play, so values set between them take
 * effect together. Progress is read from the level controller, the view and the game's level.
 */
#include "foes/loot/boss_chest.h"
#include "foes/loot/pickup.h"
#include "foes/monsters/dashers.h"
#include "foes/spawner.h"
#include "framework/progress.h"
#include "stage/director.h"
#include "stage/heroes/hero.h"
#include "stage/level_controller.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

constexpr double floorTop = floorY;

// Stops at the first member that passes, and is false when there are none.
template <class T, class Test>
bool anyOf(Game& game, Test test) {
  for (T& member : game.all<T>()) {
    if (test(member)) return true;
  }
  return false;
}

// A stage in play, whose hero the test keeps alive until it means to let him die.
class StageFlow : public TestGame {
 public:
  explicit StageFlow(int stage = 2, std::string_view gameKeys = "") : TestGame(gameKeys) {
    enterStage(stage);
  }

  p_level_controller& controller() { return the<p_level_controller>(); }
  p_player& hero() { return the<p_player>(); }
  p_mobboss& director() { return the<p_mobboss>(); }

  // Plays with the bot until the condition holds, refilling the hero's health as it runs low.
  bool playUntil(const std::function<bool()>& condition, Frames limit = 400_s) {
    return bot.playUntil(
        [&] {
          if (game.health < 4) game.health = hero().maxhealth;
          return condition();
        },
        limit);
  }
  // Holds a key until the condition holds.
  bool holdUntil(Key key, const std::function<bool()>& condition, Frames limit = 20_s) {
    game.input.setKey(key, true);
    const bool reached = waitUntil(condition, limit);
    // Released even when the limit runs out, so that a failed wait does not leave the hero
    // walking.
    game.input.setKey(key, false);
    return reached;
  }
  void kill() {
    // Health goes to zero first; the hit of 0 then makes the hero notice it. Follow this with
    // waitUntil, not playUntil, which would refill the health.
    game.health = 0;
    hero().takeHit(0, nullptr);
  }
  // Through the first section, to the point where its way ahead has opened.
  void reachOpenWay() {
    // ASSERT_TRUE needs a function that returns void. On failure it leaves this helper and marks
    // the test failed, but the test's own body goes on.
    ASSERT_TRUE(playUntil([&] { return controller().transition == 1; }));
    bot.letGo();
  }
  void startScroll() {
    // The first section has its left edge at 0, so any larger value means that the scroll has
    // begun. It ends at sectionWidth.
    ASSERT_TRUE(holdUntil(Key::right, [&] { return game.view.left > 0; }));
  }
  void beatBoss() {
    ASSERT_TRUE(playUntil([&] { return game.level != stagePlayed; }));
    bot.letGo();
  }

  Bot bot{*this};
  // beatBoss waits for game.level to differ from this. It matches the constructor's default stage,
  // so a test that enters another stage and beats its boss must set it as well.
  int stagePlayed = 2;
};

TEST(StageScroll, AHeroKilledOnTheWayEndsWellInsideTheNewSection) {
  StageFlow t;
  t.reachOpenWay();
  t.startScroll();
  // The hero dies with the scroll under way; the scroll must still finish, place him inside the
  // new section and wall off the old one.
  t.kill();
  ASSERT_TRUE(t.waitUntil([&] { return t.controller().stage == 2; }));

  EXPECT_GE(t.hero().position.x, sectionWidth + 128 * scale);
  EXPECT_TRUE(
      anyOf<obj_lvl_wall>(t.game, [](auto& wall) { return wall.position.x == sectionWidth; }));
}

TEST(StageScroll, HoldsWhilePausedAndFinishesAfterwards) {
  StageFlow t;
  t.reachOpenWay();
  t.startScroll();
  t.game.pause = true;
  // Read before any tick runs under the pause, so even one step of the scroll would show.
  const double left = t.game.view.left;
  t.wait(2_s);
  EXPECT_EQ(t.game.view.left, left);

  t.game.pause = false;
  ASSERT_TRUE(t.waitUntil([&] { return t.controller().stage == 2; }));
  EXPECT_EQ(t.game.view.left, sectionWidth);
}

TEST(StageScroll, FoesLeftBehindStayButNoLongerStopTheWaves) {
  StageFlow t;
  t.reachOpenWay();
  // More stragglers than the cap allows; they neither walk nor can be struck.
  std::vector<Ref<p_bads>> stragglers;
  for (int i = 0; i < 30; ++i) {
    auto& straggler = t.game.spawn<m_orc>({sectionWidth / 2, floorTop - 96 * scale});
    straggler.endEntry();
    straggler.canhit = false;
    stragglers.emplace_back(straggler);
  }
  t.startScroll();
  ASSERT_TRUE(t.waitUntil([&] { return t.controller().stage == 2; }));
  ASSERT_TRUE(t.waitUntil([&] { return t.game.count<p_spawner>() > 0; }, 5_s));

  // The Ref is tested first because it reads false once its foe is gone; this way a removed
  // straggler fails the check and is not dereferenced.
  for (const Ref<p_bads>& straggler : stragglers) EXPECT_TRUE(straggler && straggler->shutOut);
  EXPECT_TRUE(t.director().maySpawn);
  // The 30 stragglers are already in this count, so growth means new foes came in spite of them.
  const int before = t.game.count<p_bads>();
  t.wait(10_s);
  EXPECT_GT(t.game.count<p_bads>(), before);
}

TEST(StageScroll, AReviveBetweenSectionsStartsNoWavesButTheScrollDoes) {
  StageFlow t;
  t.reachOpenWay();
  // With no foes about, their presence cannot be what holds the waves back during the 15 s below.
  t.game.destroyAll<p_bads>();
  t.kill();
  ASSERT_TRUE(t.waitUntil([&] { return t.game.gameover; }));
  t.controller().revivePlayer();
  t.wait(15_s);
  EXPECT_EQ(t.game.count<p_spawner>(), 0);
  EXPECT_EQ(t.controller().transition, 1);

  t.startScroll();
  ASSERT_TRUE(t.waitUntil([&] { return t.game.count<p_spawner>() > 0; }, 30_s));
  EXPECT_EQ(t.controller().stage, 2);
}

TEST(Foes, OneThatLeavesTheRoomSidewaysIsRemoved) {
  StageFlow t;
  Ref<p_bads> runaway = t.game.spawn<m_orc>({-floorOverhang - 8 * scale, floorTop - 96 * scale});
  t.tick();
  EXPECT_FALSE(runaway);
}

TEST(Foes, TheirEntryWaitsOutAPause) {
  StageFlow t;
  t.hero().position.x = sectionWidth - 128 * scale;  // out of the way
  Ref<p_bads> entering = t.game.spawn<m_orc>({-64 * scale, floorTop - 96 * scale});
  entering->turnAround();  // into the room, as its spawner sends it
  t.game.pause = true;
  // Longer than the orc's 3 s entry, so an entry that ran on through the pause would be over by
  // now. Afterwards 2 s leave it entering, and a further second and a frame end it.
  t.wait(5_s);
  t.game.pause = false;
  t.wait(2_s);
  ASSERT_TRUE(entering);
  EXPECT_TRUE(entering->spawnin);
  t.wait(1_s + 1_frames);  // an orc's entry lasts 3 s
  ASSERT_TRUE(entering);
  EXPECT_FALSE(entering->spawnin);
}

TEST(Loot, EveryKindAndTheChestComeToRestOnTheFloorsSurface) {
  StageFlow t;
  t.game.pause = true;  // no foe, no hero's touch: only the loot moves
  std::vector<Ref<p_loot>> dropped;
  double x = 200 * scale;
  for (const PickupKind& kind : pickupKinds) {
    dropped.emplace_back(t.game.spawn<Pickup>({x, 300 * scale}, kind));
    x += 48 * scale;
  }
  t.game.pause = false;
  t.hero().position.x = -1000;  // out of reach of everything
  // The chest starts above the top of the room, so it has further to fall than the pickups, which
  // start at 300 scaled units.
  dropped.emplace_back(t.game.spawn<obj_bosschest>({900 * scale, -200 * scale}));
  t.wait(3_s);

  for (const Ref<p_loot>& loot : dropped) {
    ASSERT_TRUE(loot);
    EXPECT_NEAR(loot->box().bottom, floorTop, 0.5) << loot->sprite->name;
  }
}

TEST(StageEnd, PointsAfterTheBossFallsStayWithTheStagePlayedAndARestartReplaysIt) {
  StageFlow t;
  t.beatBoss();
  // beatBoss returned because the level had moved on from 2, so these points arrive while
  // game.level no longer names the stage played. They must be filed under stage 2 and leave stage
  // 3 at 0.
  t.game.points += 12345;
  t.kill();
  ASSERT_TRUE(t.waitUntil([&] { return t.game.gameover; }));
  scp_update_high_scores(t.game, t.controller().stagePlayed());
  // At least, not exactly, because points won during the fight count too.
  EXPECT_GE(t.game.save.scp_readScore(stageScore(2)), 12345);
  EXPECT_EQ(t.game.save.scp_readScore(stageScore(3)), 0);

  t.controller().loadStage();
  ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
  EXPECT_EQ(t.game.level, 2);
}

TEST(StageEnd, AReviveAfterTheBossArmsNoTimeLimit) {
  StageFlow t;
  t.beatBoss();
  t.kill();
  ASSERT_TRUE(t.waitUntil([&] { return t.game.gameover; }));
  t.controller().revivePlayer();
  t.hero().position.x = 2 * sectionWidth + 64 * scale;  // away from the chest
  t.wait(130_s);
  EXPECT_FALSE(t.game.gameover);
  EXPECT_GT(t.game.health, 0);
}

TEST(StageEnd, TheWalkOffHoldsWhilePaused) {
  StageFlow t;
  t.beatBoss();
  ASSERT_TRUE(t.playUntil([&] { return t.hero().position.x > 3 * sectionWidth; }, 60_s));
  t.bot.letGo();
  t.game.pause = true;
  const double x = t.hero().position.x;
  t.wait(2_s);
  EXPECT_EQ(t.hero().position.x, x);
  EXPECT_TRUE(t.hero().visible);

  t.game.pause = false;
  EXPECT_TRUE(t.waitUntil([&] { return !t.hero().visible; }));
}

TEST(StageEnd, LeavingTheRoomInTheBossFightBeatsNoBoss) {
  StageFlow t;
  ASSERT_TRUE(
      t.playUntil([&] { return anyOf<p_bads>(t.game, [](auto& foe) { return foe.is_boss(); }); }));
  // The boss goes with the room, not through a defeat, so the level, the next stage's lock and the
  // log must stay as they were.
  t.enter(Room::rm_mainmenu_hd);
  t.wait(1_s);
  EXPECT_EQ(t.game.level, 2);
  EXPECT_EQ(t.game.save.scp_readOption(stageLock(3)), 1);
  EXPECT_EQ(t.timesLogged("Level Complete"), 0);
}

TEST(HeroArmour, WearsFromTheOutsideInAndOnlyThenCostsHealth) {
  StageFlow t(2, "HeroBonus=4");
  auto& hero = static_cast<obj_hero&>(t.hero());
  const int health = t.game.health;
  const auto hit = [&] {
    // Set by hand so that each hit lands, whatever the one before did to it.
    hero.canhit = true;
    hero.takeHit(2, nullptr);
    t.wait(1_s);
  };
  // Eight hits of 2 wear off 16 and leave 16; eight more leave 0, and HeroBonus goes from 4 to 1
  // to 0. Health stays whole until the seventeenth hit, which takes its full 2.
  for (int i = 0; i < 8; ++i) hit();
  EXPECT_EQ(hero.av(), 16);
  EXPECT_EQ(t.saved("HeroBonus"), 1);
  for (int i = 0; i < 8; ++i) hit();
  EXPECT_EQ(hero.av(), 0);
  EXPECT_EQ(t.saved("HeroBonus"), 0);
  EXPECT_EQ(t.game.health, health);
  hit();
  EXPECT_EQ(t.game.health, health - 2);
}

TEST(HeroArmour, ABreakingShieldTakesTheWholeHitAndTheArmourValueFollowsWhatIsLeft) {
  StageFlow t(2, "HeroBonus=4");
  auto& hero = static_cast<obj_hero&>(t.hero());
  const int health = t.game.health;
  // The part of the 20 that the shield cannot absorb is lost: it reaches neither the helmet's 16
  // nor the health.
  hero.takeHit(20, nullptr);
  EXPECT_EQ(hero.av(), 16);  // the helmet, untouched
  EXPECT_EQ(t.game.health, health);
  EXPECT_EQ(t.game.count<p_armor>(), 1);
}

TEST(HeroDeath, TheWeaponGoesAndItsReferenceReadsAsNone) {
  StageFlow t;
  // Checked first, since a hero who never had a weapon would pass the checks below.
  ASSERT_TRUE(t.hero().weapon);
  t.kill();
  t.wait(1_s);
  EXPECT_FALSE(t.hero().weapon);
  EXPECT_EQ(t.game.count<p_weapon>(), 0);
}

}  // namespace
}  // namespace drel
