/*
 * Checks rules that reach across the kinds of foes: rewards under a combo, blows and stuns, shots,
 * the director's count of the living, and how crawlers and dashers meet pauses, walls and the
 * sword. The tests put foes by hand into a FoeYard, whose director brings none in, then strike or
 * kill them and let a set number of frames pass. Where a foe may vanish on the way it is held in a
 * Ref, which can be asked whether it is still there.
 */
#include "foes/monsters/baby_dragon.h"
#include "foes/monsters/crawlers.h"
#include "foes/monsters/dashers.h"
#include "foes/monsters/shots.h"
#include "tests/foes/foe_yard.h"

namespace drel {
namespace {

// A foe put down on the floor with its entry over, facing the hero's way or not.
template <class Foe>
Foe& standing(FoeYard& t, double x, bool facingPlusX = false) {
  Foe& foe = t.game.spawn<Foe>({x, floorY - 48 * scale});
  foe.endEntry();
  // Foes start out facing -x, so a single turn makes this one face +x.
  if (facingPlusX) foe.turnAround();
  return foe;
}

TEST(FoeReward, TheKillComboRaisesExperienceAndPointsTheBabyDragonsTenfoldRewardToo) {
  struct Case {
    int combo;
    int xp, points;
  };
  // The base of 10 and 100 is multiplied by 1, 1.2, 1.5, 1.8 and 2 as the combo goes from 0 to 4.
  for (const Case& c :
       {Case{0, 10, 100}, Case{1, 12, 120}, Case{2, 15, 150}, Case{3, 18, 180}, Case{4, 20, 200}}) {
    FoeYard t;
    const int xp = t.game.xp;
    const int points = t.game.points;
    auto& orc = standing<m_orc>(t, 900 * scale);
    t.game.combo = c.combo;
    orc.killWithReward();
    EXPECT_EQ(t.game.xp - xp, c.xp) << c.combo;
    EXPECT_EQ(t.game.points - points, c.points) << c.combo;
  }
  FoeYard t;
  const int points = t.game.points;
  auto& dragon = t.game.spawn<m_baby_dragon>(scaled(900, 300));
  t.game.combo = 4;
  dragon.killWithReward();
  // Ten times an orc's 100, doubled by the combo of 4.
  EXPECT_EQ(t.game.points - points, 2000);
}

TEST(FoeHit, ADamageOfTwoKillsAtOnceAndADamageOfOneStunsFirst) {
  FoeYard t;
  auto& first = standing<m_orc>(t, 900 * scale);
  EXPECT_TRUE(first.strike(2));
  EXPECT_TRUE(first.dying());
  EXPECT_EQ(t.timesPlayed(snd_kill), 1);
  EXPECT_EQ(t.timesPlayed(snd_hit), 1);

  Ref<p_bads> second = standing<m_orc>(t, 600 * scale);
  // The result of strike says whether the blow landed. The next one is refused after 7 frames and
  // lands after 9, so the stun ends in between.
  EXPECT_TRUE(second->strike(1));
  EXPECT_FALSE(second->dying());
  EXPECT_EQ(t.timesPlayed(snd_enemy_hurt), 1);
  const double x = second->position.x;
  t.wait(7_frames);
  EXPECT_FALSE(second->strike(1));  // still stunned
  EXPECT_EQ(second->position.x, x);
  t.wait(2_frames);
  EXPECT_TRUE(second->strike(1));
  EXPECT_TRUE(second->dying());
  EXPECT_EQ(t.timesPlayed(snd_kill), 2);
}

TEST(FoeHit, KilledInTheMiddleOfAStunItPaysOnceDiesWhereItStandsAndIsGone) {
  FoeYard t;
  Ref<p_bads> orc = standing<m_orc>(t, 900 * scale);
  t.wait(2_frames);
  orc->strike(1);
  t.wait(3_frames);
  const int xp = t.game.xp;
  const int kills = t.director().KoCount;
  orc->killWithReward();
  orc->killWithReward();  // the amulet, or a revive, while it dies
  EXPECT_EQ(t.game.xp - xp, 10);
  EXPECT_EQ(t.director().KoCount - kills, 1);
  // Unlike a killing strike, killWithReward makes no kill sound.
  EXPECT_EQ(t.timesPlayed(snd_kill), 0);

  const double x = orc->position.x;
  // Long enough for the stun to have run out, which must not set the dying orc walking again.
  t.wait(20_frames);
  ASSERT_TRUE(orc);
  EXPECT_EQ(orc->position.x, x);
  EXPECT_TRUE(t.waitUntil([&] { return !orc; }, 1_s));
  EXPECT_EQ(t.game.xp - xp, 10);
}

TEST(FoeShot, ItVanishesFourFramesAfterTouchingTheHeroAndHurtsOnlyIfItCan) {
  struct Case {
    const char* what;
    bool heroGuarded;
    bool shotDying;
    int lost;
  };
  // A guarded hero still uses up the shot, while a shot that is already dying does no harm.
  for (const Case& c : {Case{"hurtable", false, false, 1}, Case{"guarded", true, false, 0},
                        Case{"dying shot", false, true, 0}}) {
    SCOPED_TRACE(c.what);
    FoeYard t(1, Hero::ninja);
    t.wait(1_s);
    if (c.heroGuarded) t.hero().canhit = false;
    const int health = t.game.health;
    auto& shot = t.game.spawn<m_bee_stinger>(t.hero().box().centre());
    if (c.shotDying) shot.killWithReward();
    Ref<p_bads> sting = shot;
    // The shot touches him in this frame, is still there 3 frames later and is gone after one
    // more, which makes four.
    t.wait(1_frames);
    EXPECT_EQ(health - t.game.health, c.lost);
    if (!c.shotDying) {
      t.wait(3_frames);
      EXPECT_TRUE(sting);
      t.wait(1_frames);
      EXPECT_FALSE(sting);
    }
  }
}

TEST(FoeCount, AScorpionAndItsStingCountAmongTheLivingUntilBothAreGone) {
  FoeYard t;
  t.hero().position.x = 100 * scale;
  Ref<p_bads> scorpion = standing<m_scorpion>(t, 900 * scale);
  EXPECT_EQ(t.director().AliveCount(), 1);
  ASSERT_TRUE(t.waitFor<m_scorp_stinger>(3_s));
  EXPECT_EQ(t.director().AliveCount(), 2);
  scorpion->killWithReward();
  EXPECT_TRUE(t.waitUntil([&] { return t.director().AliveCount() == 0; }, 2_s));
  EXPECT_FALSE(scorpion);
}

TEST(FoeCrawler, APauseInTheMiddleOfItsStandKeepsWhatIsLeftOfItsSting) {
  FoeYard t;
  t.hero().position.x = 100 * scale;
  Ref<p_bads> scorpion = standing<m_scorpion>(t, 900 * scale);
  ASSERT_TRUE(t.waitUntil([&] { return scorpion->animation == Animation::idle; }, 3_s));
  // These 5 frames and the 8 after the pause make 13 without a sting; 3 more make 16, by which
  // time it must be out. The 90 frames of the pause count for nothing.
  t.wait(5_frames);
  t.game.pause = true;
  t.wait(3_s);
  EXPECT_EQ(t.game.count<m_scorp_stinger>(), 0);
  EXPECT_EQ(scorpion->animation, Animation::idle);
  t.game.pause = false;
  t.wait(8_frames);
  EXPECT_EQ(t.game.count<m_scorp_stinger>(), 0);
  t.wait(3_frames);
  EXPECT_EQ(t.game.count<m_scorp_stinger>(), 1);
}

TEST(FoeCrawler, ItTurnsAtTheSwordButNotAtTheDragonWhoHoldsNone) {
  for (const Hero hero : {Hero::hero, Hero::dragon}) {
    FoeYard t(1, hero);
    t.hero().position.x = 700 * scale;
    t.wait(1_s);
    Ref<p_bads> spider = standing<m_spider>(t, 900 * scale);
    // The spider is heading for the hero, and its face becomes -1 when it turns back. runUntil
    // keeps his hearts full in case it walks into him instead.
    const bool turned = t.runUntil([&] { return spider->face == -1; }, 2_s);
    EXPECT_EQ(turned, hero == Hero::hero);
  }
}

TEST(FoeDasher, ItWalksThroughTheWallsAndIsGoneOnceItHasLeftTheRoom) {
  FoeYard t;
  t.hero().position.x = 2 * sectionWidth;
  Ref<p_bads> ninja = standing<m_ninja>(t, sectionWidth - 48 * scale);
  const int xp = t.game.xp;
  // An empty Ref ends the wait too, so a ninja that is gone is never read; the next check tells
  // the two outcomes apart.
  ASSERT_TRUE(t.runUntil([&] { return !ninja || ninja->position.x < -32 * scale; }, 5_s));
  EXPECT_TRUE(ninja);  // through the left wall
  EXPECT_TRUE(t.runUntil([&] { return !ninja; }, 5_s));
  EXPECT_EQ(t.director().AliveCount(), 0);
  // Leaving the room is not a kill and pays no experience.
  EXPECT_EQ(t.game.xp, xp);
}

}  // namespace
}  // namespace drel
