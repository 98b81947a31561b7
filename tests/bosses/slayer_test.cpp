/*
 * Runs the boss rush in the slayer arena and measures, to within a frame, when each boss and its
 * warning come. The cases drive it through Arena: awaitBosses() plays until a boss is there,
 * defeat() kills one and returns the frame it was gone, and the difference of two such readings of
 * now is the gap under test. They cover the order of the eight bosses, the doubled second lap, a
 * slow fight, a locked stage, and the death and revival of the hero.
 */
#include "stage/slayer/slayer.h"

#include "foes/bosses/cat_lady.h"
#include "foes/bosses/flying_bosses.h"
#include "foes/bosses/ghost_boss.h"
#include "foes/bosses/pirate_captain.h"
#include "foes/bosses/slime_king.h"
#include "foes/bosses/spider_boss.h"
#include "foes/bosses/white_ninja.h"
#include "framework/notice.h"
#include "tests/bosses/boss_fight.h"

namespace drel {
namespace {

constexpr std::string_view everyStageOpen =
    "Lockstage2=0\nLockstage3=0\nLockstage4=0\nLockstage5=0\nLockstage6=0\nLockstage7=0\n"
    "Lockstage8=0";
// From the removal of the last boss, or from a revive with no boss about, to the coming of the
// next.
constexpr Frames breather = 10.5_s;

template <class T>
bool isA(const p_bads& boss) {
  return dynamic_cast<const T*>(&boss) != nullptr;
}
// The bosses of the rush, by their number.
constexpr bool (*bossKinds[])(const p_bads&){
    // Indexed from 0 while the tests count bosses from 1, so boss 1 is bossKinds[0]. After n
    // beaten bosses the next one is bossKinds[n].
    isA<obj_SlimeBoss>,      isA<obj_ghostboss>, isA<obj_spiderboss>,  isA<obj_bossimp>,
    isA<obj_pirate_captain>, isA<obj_catlady>,   isA<obj_white_ninja>, isA<obj_dragon_boss>,
};

// The slayer arena, its first fight begun, with a hero who never runs out of health. It keeps
// the time in frames from the start of the fight.
class Arena : public TestGame {
 public:
  explicit Arena(std::string_view gameKeys = everyStageOpen) : TestGame(gameKeys) {
    enterArena();
    click<btn_pop_back>();
    waitUntil([&] { return game.find<objHowToPlay>() == nullptr; }, 2_s);
    // None of these waits moves now, which is therefore 0 as the fight begins. From here on time
    // has to pass through play(), or now falls behind the game.
    wait(1_s);  // the fight begins
  }

  p_level_controller& controller() { return the<p_level_controller>(); }
  p_player& hero() { return the<p_player>(); }

  // The bosses in the arena that still fight.
  std::vector<Ref<p_bads>> bosses() {
    std::vector<Ref<p_bads>> fighting;
    for (p_bads& foe : game.all<p_bads>()) {
      // A boss that is dying no longer counts, though it is still in the world, so awaitBosses()
      // cannot take it for the next one.
      if (foe.is_boss() && !foe.dying()) fighting.emplace_back(foe);
    }
    return fighting;
  }
  // Tests the condition before each tick, so a limit of 0 still looks once and a limit of n ticks
  // at most n times. The refill stops at game over, or it would give a dead hero his health back.
  bool play(const std::function<bool()>& condition, Frames limit) {
    for (int left = limit.whole();; --left) {
      if (!game.gameover) game.health = hero().maxhealth;
      if (condition()) return true;
      if (left == 0) return false;
      tick();
      ++now;
    }
  }
  // Waits for the next boss to come, and tells when it came.
  std::vector<Ref<p_bads>> awaitBosses(Frames limit = 200_s) {
    if (!play([&] { return !bosses().empty(); }, limit)) ADD_FAILURE() << "no boss came";
    return bosses();
  }
  // Kills the boss as the amulet would, and tells when it is gone.
  int defeat(Ref<p_bads> boss) {
    boss->killWithReward();
    if (!play([&] { return !boss; }, 5_s)) ADD_FAILURE() << "it was never removed";
    return now;
  }
  void killHero() {
    // The blow is dealt outside play(), whose refill would undo the zero health. The second played
    // afterwards lets his death take its course.
    game.health = 0;
    hero().takeHit(0, nullptr);
    play([&] { return false; }, 1_s);
  }
  int warnings() const { return timesPlayed(snd_boss_warning); }

  int now = 0;
};

TEST(SlayerRush, BringsTheEightBossesInTurnEachTenAndAHalfSecondsAfterTheLastOneFalls) {
  Arena t;
  auto due = t.awaitBosses();
  EXPECT_NEAR(t.now, (6.5_s).count, 1);
  for (int boss = 1; boss <= 8; ++boss) {
    ASSERT_EQ(due.size(), 1u) << "boss " << boss;
    EXPECT_TRUE(bossKinds[boss - 1](*due.front())) << "boss " << boss;
    const int fell = t.defeat(due.front());
    // Read after the fall and before the wait, so that exactly one warning has to belong to the
    // coming boss.
    const int warned = t.warnings();
    due = t.awaitBosses();
    EXPECT_NEAR(t.now - fell, breather.count, 1) << "after boss " << boss;
    EXPECT_EQ(t.warnings(), warned + 1);
  }
  ASSERT_EQ(due.size(), 2u) << "two of each in the second lap";
  EXPECT_TRUE(bossKinds[0](*due[0]) && bossKinds[0](*due[1]));
}

// The first boss is left alive on purpose: the second then comes 180 s into the fight, without
// waiting for a fall.
TEST(SlayerRush, ASlowFightIsJoinedByTheNextBossAtItsSlot) {
  Arena t;
  const auto first = t.awaitBosses();
  ASSERT_TRUE(t.play([&] { return t.bosses().size() == 2; }, 200_s));
  EXPECT_NEAR(t.now, (180_s).count, 1);
  EXPECT_TRUE(first.front()) << "the slime king fights on";
}

TEST(SlayerRush, InTheSecondLapTheNextBossIsDueAfterTheLastCopyFalls) {
  Arena t;
  for (int boss = 1; boss <= 8; ++boss) t.defeat(t.awaitBosses().front());
  const auto kings = t.awaitBosses();
  ASSERT_EQ(kings.size(), 2u);
  t.defeat(kings[0]);
  // These 5 s tell the two falls apart. Were the breather counted from the first king, the ghosts
  // would come at least 5 s too early after the second.
  t.play([] { return false; }, 5_s);
  const int lastFell = t.defeat(kings[1]);
  const auto ghosts = t.awaitBosses();
  EXPECT_NEAR(t.now - lastFell, breather.count, 1);
  EXPECT_EQ(ghosts.size(), 2u);
}

TEST(SlayerRush, ABossOfAStageStillLockedSendsTheRushBackToTheFirst) {
  Arena t(
      "Lockstage2=0\nLockstage3=0\nLockstage4=0\nLockstage5=1\nLockstage6=0\nLockstage7=0\n"
      "Lockstage8=0");
  // The fifth boss would be due next, and its stage is the locked one.
  for (int boss = 1; boss <= 4; ++boss) t.defeat(t.awaitBosses().front());
  const auto due = t.awaitBosses();
  EXPECT_TRUE(bossKinds[0](*due.front())) << "the slime king again";
  EXPECT_TRUE(t.game.find<objUnlocked>()) << "with a word on the locked boss";
}

TEST(SlayerRush, AReviveKillsTheBossesAndTheNextComesTenAndAHalfSecondsLater) {
  Arena t;
  const auto boss = t.awaitBosses();
  t.killHero();
  ASSERT_TRUE(t.game.gameover);
  t.controller().revivePlayer();
  ASSERT_TRUE(t.play([&] { return !boss.front(); }, 5_s));
  const int fell = t.now;
  const auto next = t.awaitBosses();
  EXPECT_NEAR(t.now - fell, breather.count, 1);
  // The boss killed by the revive counts as beaten, so the second of the rush follows and not the
  // first again.
  EXPECT_TRUE(bossKinds[1](*next.front()));
}

// A death between two bosses has cancelled the schedule; the revive brings the next boss all the
// same, with its warning.
class SlayerReviveWithNoBoss : public testing::TestWithParam<int> {};

TEST_P(SlayerReviveWithNoBoss, BringsTheNextTenAndAHalfSecondsLaterWithItsWarning) {
  const int beaten = GetParam();
  Arena t;
  for (int boss = 1; boss <= beaten; ++boss) t.defeat(t.awaitBosses().front());
  t.killHero();
  // With the second spent in killHero() this makes 11 s, longer than both the 6.5 s to the first
  // boss and the 10.5 s between two, so a schedule still running would have brought one.
  t.play([] { return false; }, 10_s);
  ASSERT_TRUE(t.bosses().empty());
  const int warned = t.warnings();
  t.controller().revivePlayer();
  const int revived = t.now;
  ASSERT_TRUE(t.play([&] { return t.warnings() > warned; }, 10_s));
  // The warning comes 8 s after the revive and the boss 2.5 s after the warning, which makes up
  // the breather.
  EXPECT_NEAR(t.now - revived, (8_s).count, 1);
  const auto next = t.awaitBosses(20_s);
  EXPECT_NEAR(t.now - revived, breather.count, 1);
  EXPECT_TRUE(bossKinds[beaten](*next.front()));
}

INSTANTIATE_TEST_SUITE_P(Bosses, SlayerReviveWithNoBoss, testing::Values(0, 1, 7));

TEST(SlayerRush, WarnsOfNoBossAfterTheEighth) {
  Arena t;
  for (int boss = 1; boss <= 7; ++boss) t.defeat(t.awaitBosses().front());
  const auto dragon = t.awaitBosses();
  const int warned = t.warnings();
  t.play([] { return false; }, 60_s);
  EXPECT_EQ(t.warnings(), warned);
  t.defeat(dragon.front());
  // The warning is due 8 s after the fall, so 9 s are enough to hear it.
  EXPECT_TRUE(t.play([&] { return t.warnings() > warned; }, 9_s)) << "the next lap's";
}

}  // namespace
}  // namespace drel
