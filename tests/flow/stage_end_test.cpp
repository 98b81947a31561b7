/*
 * Plays out the end of a stage through the level controller: a win, the walk off to the tally, a
 * death, a revive and the time limit of a boss fight. The tests open a stage with StageInPlay,
 * call controller steps such as completeStage and scheduleWalkOff themselves, and let ticks pass
 * before they look at the objects in the room and at the saved values. Two fixtures carry a stage
 * further first, one to a revive in mid-section and one to the boss. Thirty ticks make a second,
 * and several checks hold to the exact tick.
 */
#include "foes/foe.h"
#include "foes/monsters/dashers.h"
#include "foes/spawner.h"
#include "framework/effects/screen_effects.h"
#include "framework/notice.h"
#include "stage/scenes/banners.h"
#include "stage/wave_tables.h"
#include "stage/windows/end_of_stage.h"
#include "tests/flow/stage_in_play.h"

namespace drel {
namespace {

// A source of nothing that counts its tries; a boss's, if so made.
class CountingSpawner final : public p_spawner {
 public:
  // The flag belongs to the base class, so it is set in the body and not in an initializer list.
  explicit CountingSpawner(bool minion) { isMinion = minion; }
  int tries = 0;

 private:
  // Counts where another spawner would place a foe. As maySpawn never refuses, the count shows
  // whether the base class is still making its tries.
  void placeMonster() override { ++tries; }
  bool maySpawn() const override { return true; }
};

// An orc that has come in, far to the right of the hero.
p_bads& bystander(TestGame& t, bool minion = false) {
  auto& orc = t.game.spawn<m_orc>({sectionWidth - 200 * scale, floorY - 96 * scale});
  orc.endEntry();
  orc.isMinion = minion;
  return orc;
}

// The first notice whose middle text matches exactly, spaces included, so stage 4 is sought as " 4
// "; null if there is none.
const objUnlocked* noticeSaying(TestGame& t, std::string_view mid) {
  for (const objUnlocked& notice : t.game.all<objUnlocked>()) {
    if (notice.mid == mid) return &notice;
  }
  return nullptr;
}

TEST(StageComplete, RaisesTheBestsMarksTheStageAndOpensTheNextOnce) {
  // Both runs must end with stage 4 open and saved as such, but the notice may come only where
  // this win did the unlocking.
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "next stage locked" : "next stage open");
    StageInPlay t(3, Hero::hero, locked ? "Lockstage4=1" : "Lockstage4=0");
    t.game.points = 30000;
    t.game.lvl = 7;
    t.controller().completeStage();
    t.tick();  // the file is written after the tick

    ASSERT_EQ(t.game.count<obj_stagecomplete>(), 1);
    EXPECT_EQ(t.the<obj_stagecomplete>().position, (Vec2{t.game.view.centre().x, 160 * scale}));
    EXPECT_EQ(t.game.level, 4);
    EXPECT_EQ(t.saved("Level"), 4);
    EXPECT_EQ(t.saved("Lockstage4"), 0);
    EXPECT_EQ(t.saved("Stage_3", "SCORE"), 30000);
    EXPECT_EQ(t.saved("Score_", "SCORE"), 30000);
    EXPECT_EQ(t.saved("LVL_", "SCORE"), 7);
    EXPECT_EQ(t.saved("Prog_A_6"), 30000);
    EXPECT_EQ(t.saved("Lock_A_6"), 0);
    // Bit 2 alone, after a win in stage 3 with nothing marked before it.
    EXPECT_EQ(t.saved("Prog_A_9"), 0b100);
    const objUnlocked* notice = noticeSaying(t, " 4 ");
    EXPECT_EQ(notice != nullptr, locked);
    if (notice) {
      EXPECT_EQ(notice->position, (Vec2{t.game.view.centre().x, 256 * scale}));
      EXPECT_EQ(notice->what, t.text("stage"));
      EXPECT_EQ(notice->unlocked, t.text("unlocked"));
    }
  }
}

TEST(StageComplete, TheLastStageLeadsBackToTheFirst) {
  // Stage 1 is open already, so the step from 8 back to 1 must raise no notice.
  StageInPlay t(8, Hero::hero, "Lockstage1=0");
  t.controller().completeStage();
  t.tick();
  EXPECT_EQ(t.game.level, 1);
  EXPECT_EQ(t.saved("Level"), 1);
  EXPECT_EQ(noticeSaying(t, " 1 "), nullptr);
}

TEST(StageComplete, ThePointsOfTheChestCountForTheStageWonAndEveryHerosPointsGo) {
  // The other heroes start with points of their own, so that the zeros at the end show a clearing
  // and not just a missing value.
  StageInPlay t(2, Hero::hero, "NinjaPoints=50\nMagePoints=60\nDragonPoints=70");
  t.game.points = 100;
  t.controller().completeStage();
  t.game.points += 400;  // from the chest
  // The level has already moved on to 3, yet the 100 + 400 points must be saved for stage 2; the
  // zero under stage 3 confirms it.
  t.controller().finishStage();
  t.tick();
  EXPECT_EQ(t.saved("Stage_2", "SCORE"), 500);
  EXPECT_EQ(t.saved("Stage_3", "SCORE"), 0);
  EXPECT_EQ(t.saved("Prog_A_6"), 500);
  EXPECT_EQ(t.game.points, 0);
  for (const char* key : {"HeroPoints", "NinjaPoints", "MagePoints", "DragonPoints"}) {
    EXPECT_EQ(t.saved(key), 0) << key;
  }
  EXPECT_TRUE(t.waitForRoom(Room::rm_game_hd));
  EXPECT_EQ(t.game.level, 3);
}

TEST(WalkOff, StartsFourSecondsAfterTheLastDropAndGoesThroughTheWallsToTheTally) {
  StageInPlay t(2);
  t.shieldHero();
  auto& hero = t.hero();
  t.controller().completeStage();
  hero.position.x = 2 * sectionWidth + 512 * scale;
  t.game.moveViewTo(2 * sectionWidth);
  t.controller().scheduleWalkOff();

  const double x = hero.position.x;
  // 119 ticks, one short of the four seconds.
  t.tick((4_s).whole() - 1);
  EXPECT_EQ(hero.position.x, x);
  // The player's hands are off the hero: he neither turns nor jumps.
  t.game.input.setKey(Key::left, true);
  t.game.input.setKey(Key::space, true);
  const double y = hero.position.y;
  int ticks = 0;
  // The ten-second cap ends the loop if the tally never opens, and the count of windows below then
  // fails.
  for (double last = x; !t.game.find<wnd_endstage>() && ticks < (10_s).whole(); ++ticks) {
    t.tick();
    // The tick that opens the tally is kept out of the movement checks, which hold for the walk
    // alone.
    if (t.game.find<wnd_endstage>()) break;
    EXPECT_EQ(hero.position.x - last, 6 * scale);
    EXPECT_EQ(hero.face, 1);
    EXPECT_EQ(hero.position.y, y);
    last = hero.position.x;
  }
  t.game.input.setKey(Key::left, false);
  t.game.input.setKey(Key::space, false);

  ASSERT_EQ(t.game.count<wnd_endstage>(), 1);
  // The walk ends on the first step past 3200, and a step is 6, so he can be no farther than 3206.
  EXPECT_GT(hero.position.x, (3072 + 128) * scale);
  EXPECT_LE(hero.position.x, (3072 + 128 + 6) * scale);
  EXPECT_FALSE(hero.visible);
  EXPECT_EQ(t.the<wnd_endstage>().position, (Vec2{t.game.view.left + roomW / 2, roomH / 3}));
  EXPECT_EQ(t.game.count<obj_stagecomplete>(), 1);
}

TEST(WalkOff, ABlowOnTheWayShowsTheHurtPictureUntilTheHeroRecovers) {
  StageInPlay t(2);
  auto& hero = t.hero();
  t.controller().completeStage();
  hero.position.x = 2 * sectionWidth + 512 * scale;
  t.game.moveViewTo(2 * sectionWidth);
  t.controller().scheduleWalkOff();
  t.tick((4_s).whole() + 5);
  ASSERT_EQ(hero.animation, Animation::walk);

  // He is not shielded in this test, as the blow has to land.
  hero.hurt(1, nullptr);
  // Half a second is 15 frames: the loop covers the first 14, and the two ticks after it take him
  // past the end.
  for (int frame = 1; frame < (0.5_s).whole(); ++frame) {
    t.tick();
    ASSERT_EQ(hero.animation, Animation::hit) << "frame " << frame;
  }
  t.tick(2);
  EXPECT_EQ(hero.animation, Animation::walk);
  EXPECT_FALSE(t.game.find<wnd_endstage>()) << "still on the way";
}

TEST(GameOver, OneDeathDimsTheStageSilencesItAndStopsTheWaves) {
  StageInPlay t(2);
  // The waves must have begun, or the quiet after the death would prove nothing.
  ASSERT_TRUE(t.waitUntil([&] { return t.game.count<p_spawner>() > 0; }, 5_s));
  auto& spawner = t.game.spawn<CountingSpawner>({}, false);
  spawner.startSpawning(100, 1_s);
  t.wait(2_s);
  ASSERT_GT(spawner.tries, 0);

  t.killHero();
  EXPECT_TRUE(t.game.gameover);
  EXPECT_EQ(t.platform.speaker.music, nullptr);
  EXPECT_EQ(t.timesPlayed(snd_game_over), 1);
  ASSERT_EQ(t.game.count<vfx_screenfade>(), 1);

  // A second fatal blow changes nothing.
  t.controller().startGameOver();
  EXPECT_EQ(t.timesPlayed(snd_game_over), 1);
  EXPECT_EQ(t.game.count<vfx_screenfade>(), 1);

  // Taken after the death, so that a try or a new spawner during the next 150 seconds would show.
  const int tries = spawner.tries;
  const int spawners = t.game.count<p_spawner>();
  t.wait(150_s);
  EXPECT_EQ(spawner.tries, tries);
  EXPECT_EQ(t.game.count<p_spawner>(), spawners);  // no wave comes, and no section ends
  EXPECT_EQ(t.director().CurrentStage, 1);
  EXPECT_EQ(t.controller().stage, 1);
}

// Dies in the middle of a section, with foes about, and is revived three seconds later.
class RevivedMidSection : public StageInPlay {
 public:
  // The shield keeps him alive through the long waits, but invuln also holds off death at zero
  // health, so it has to go before killHero. Points and tries are noted just before the revive, so
  // that what is gained later does not include the three seconds of game over.
  RevivedMidSection() {
    shieldHero();
    waitUntil([&] { return game.count<p_bads>() > 0; }, 20_s);
    wait(20_s);
    minionSpawner = game.spawn<CountingSpawner>({}, true);
    minionSpawner->startSpawning(100, 1_s);
    spawner = game.spawn<CountingSpawner>({}, false);
    foe = bystander(*this);
    minion = bystander(*this, true);
    hero().invuln = false;
    killHero();
    wait(3_s);
    pointsAtDeath = game.points;
    minionTries = minionSpawner->tries;
    game.pause = true;  // as the revive window may leave it
    controller().revivePlayer();
  }

  // Refs, because the revive destroys some of these objects; a Ref whose object is gone tests
  // false.
  Ref<CountingSpawner> minionSpawner;
  Ref<CountingSpawner> spawner;
  Ref<p_bads> foe;
  Ref<p_bads> minion;
  int pointsAtDeath = 0;
  int minionTries = 0;
};

TEST(Revive, ClearsTheScreenOfFoesButABossesMinionsAndGivesTheirRewards) {
  RevivedMidSection t;
  EXPECT_FALSE(t.game.gameover);
  EXPECT_FALSE(t.game.pause);
  EXPECT_NE(t.platform.speaker.music, nullptr);
  EXPECT_EQ(t.game.count<vfx_room_flash>(), 1);
  EXPECT_FALSE(t.spawner);
  ASSERT_TRUE(t.minionSpawner);
  ASSERT_TRUE(t.foe);
  EXPECT_TRUE(t.foe->dying());
  ASSERT_TRUE(t.minion);
  EXPECT_FALSE(t.minion->dying());
  // Takes in the foes that the waves brought, beyond the two bystanders.
  for (const p_bads& foe : t.game.all<p_bads>()) {
    EXPECT_TRUE(foe.dying() || foe.isMinion);
  }
  EXPECT_GT(t.game.points, t.pointsAtDeath);
  t.tick();
  EXPECT_EQ(t.game.count<vfx_screenfade>(), 0);

  t.wait(3_s);
  EXPECT_GT(t.minionSpawner->tries, t.minionTries);
}

TEST(Revive, BringsTheHeroBackNineFramesLaterAndTheSectionAnewFromItsFirstWave) {
  RevivedMidSection t;
  auto& hero = t.hero();
  t.tick(8);
  EXPECT_TRUE(hero.isPlayingDeath);
  t.tick();
  EXPECT_FALSE(hero.isPlayingDeath);
  EXPECT_EQ(t.game.health, hero.maxhealth);
  EXPECT_EQ(hero.face, 1);
  t.shieldHero();

  const auto& firstWave = stagePlan(2).waves[0];
  // The minion spawner outlives the revive and is the one already there, so a count above one
  // means the first wave. The 9 ticks spent above come off its delay; together they make the whole
  // delay, which is why the next check takes just that from the section's time.
  EXPECT_EQ(t.ticksUntil([&] { return t.game.count<p_spawner>() > 1; }),
            firstWave.delay.whole() - 9);
  // The section's whole time, from the revive.
  EXPECT_EQ(t.ticksUntil([&] { return t.director().CurrentStage == 2; }, 200_s),
            stagePlan(2).TTC[0].whole() - firstWave.delay.whole());
}

// The boss of stage 2 has come in; the section walls stand between it and the hero.
class BossFight : public StageInPlay {
 public:
  // The timers stop first, so that no wave or section end breaks into the fight; then the spawners
  // already out are removed, and the boss comes last. The closing tick is the first of the boss's
  // time limit.
  explicit BossFight(std::string_view gameKeys = "") : StageInPlay(2, Hero::hero, gameKeys) {
    wait(1_s);
    director().stopTimers();
    game.destroyAll<p_spawner>();
    director().bringBoss();
    tick();
  }

  bool bossIn() {
    for (const p_bads& foe : game.all<p_bads>()) {
      if (foe.is_boss()) return true;
    }
    return false;
  }
};

TEST(BossTimeLimit, KillsTheHeroWhateverHeWearsUnlessHeIsInvulnerable) {
  const int limit = stagePlan(2).TTB.whole();
  for (const std::string_view keys : {"", "HeroBonus=4"}) {
    SCOPED_TRACE(keys);
    BossFight t(keys);
    ASSERT_TRUE(t.bossIn());
    // With the fixture's own tick this makes limit - 1, so the next tick is the one that kills.
    t.tick(limit - 2);
    EXPECT_FALSE(t.game.gameover);
    t.tick();
    EXPECT_TRUE(t.game.gameover);
    EXPECT_EQ(t.game.health, 0);
  }
  {
    SCOPED_TRACE("invulnerable");
    BossFight t;
    t.shieldHero();
    // One tick past the limit. His health is taken all the same, but while invuln holds, having
    // none left does not end the game.
    t.tick(limit);
    EXPECT_FALSE(t.game.gameover);
    EXPECT_EQ(t.game.health, 0);
    // The next blow, however light, is his last.
    t.hero().invuln = false;
    t.hero().canhit = true;
    t.hero().hurt(1);
    EXPECT_TRUE(t.game.gameover);
  }
}

TEST(Revive, InTheBossFightKillsTheBossAndCompletesTheStage) {
  BossFight t;
  t.killHero();
  t.wait(3_s);
  t.controller().revivePlayer();
  // Nothing here calls completeStage, so the move to level 3 has to follow from the revive itself.
  EXPECT_TRUE(t.waitUntil([&] { return t.game.level == 3; }, 5_s));
  EXPECT_EQ(t.saved("Lockstage3"), 0);
  EXPECT_EQ(t.game.count<obj_stagecomplete>(), 1);
}

}  // namespace
}  // namespace drel
