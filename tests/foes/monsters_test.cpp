/*
 * Pins down the behaviour of single kinds of monsters, above all the frames at which they attack.
 * The tests place a monster in a FoeYard, with the hero where he does not disturb it, and step the
 * game frame by frame. Attacks are timed either by the appearance of new shots, through
 * timesOfNext and gaps, or by the moment a monster stands still. Seeds fix the random draws so
 * that a run can be repeated, and thirty frames make a second.
 */
#include <algorithm>

#include "foes/fire/enemy_fire.h"
#include "foes/monsters/baby_dragon.h"
#include "foes/monsters/crawlers.h"
#include "foes/monsters/dashers.h"
#include "foes/monsters/flyers.h"
#include "foes/monsters/risers.h"
#include "foes/monsters/shots.h"
#include "foes/monsters/skeletons.h"
#include "tests/foes/foe_yard.h"

namespace drel {
namespace {

// The frames from now until each of the next `count` members of T appears.
template <class T>
std::vector<int> timesOfNext(FoeYard& t, int count, Frames limit = 20_s) {
  // A rise in the count from one tick to the next marks an arrival, so members already there are
  // not reported, and several that come in one tick give a single entry. The first tick is frame
  // 1. When the limit runs out the result is shorter than asked for, so callers check its size
  // before they index it.
  std::vector<int> times;
  int seen = t.game.count<T>();
  for (int frame = 1; frame <= limit.whole() && std::ssize(times) < count; ++frame) {
    // Keeps the hero alive however long the watch lasts.
    t.game.health = t.hero().maxhealth;
    t.tick();
    const int now = t.game.count<T>();
    if (now > seen) times.push_back(frame);
    seen = now;
  }
  return times;
}

// One entry fewer than the times, so {30, 90, 150} gives {60, 60}; none for fewer than two times.
std::vector<int> gaps(const std::vector<int>& times) {
  std::vector<int> between;
  for (std::size_t i = 1; i < times.size(); ++i) between.push_back(times[i] - times[i - 1]);
  return between;
}

TEST(Bee, StingsFirstOneToThreeSecondsAfterItCameAndThenAtThatSamePace) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    FoeYard t;
    t.game.random.seed(seed);
    t.hero().position.x = 2 * sectionWidth;
    t.game.spawn<m_bee>(scaled(500, 300));
    const auto times = timesOfNext<m_bee_stinger>(t, 4);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_GE(times[0], (1_s).whole() - 1);
    EXPECT_LE(times[0], (3_s).whole() + 1);
    // The pace is drawn once for each bee: the wait before the first sting returns as every later
    // gap.
    for (const int gap : gaps(times)) EXPECT_EQ(gap, times[0]) << seed;
  }
}

TEST(Gargoyle, SpitsItsFireballsAtUnevenPacesAndNoneThatFallsDueInAPause) {
  FoeYard t;
  t.game.random.seed(7);
  t.hero().position.x = 2 * sectionWidth;
  t.game.spawn<m_garg>(scaled(500, 300));
  const auto times = timesOfNext<vfx_fireball_bad>(t, 5);
  ASSERT_EQ(times.size(), 5u);
  const auto paces = gaps(times);
  // Five shots give four paces. They may not all be equal, since the gargoyle, unlike the bee,
  // does not keep to one pace.
  EXPECT_NE(std::ranges::min(paces), std::ranges::max(paces));
  for (const int pace : paces) {
    EXPECT_GE(pace, (1_s).whole());
    EXPECT_LE(pace, (3_s).whole());
  }

  t.game.pause = true;
  const int before = t.game.count<vfx_fireball_bad>();
  t.wait(4_s);  // more than any pace
  // The count may neither rise nor fall, so the fireballs already in flight have to last through
  // the pause as well.
  EXPECT_EQ(t.game.count<vfx_fireball_bad>(), before);
  t.game.pause = false;
  // No pace is longer than three seconds, so four are enough to see the spitting go on.
  EXPECT_EQ(timesOfNext<vfx_fireball_bad>(t, 1, 4_s).size(), 1u);
}

TEST(Slime, HitWhileRisingItReelsAndRisesOnAndKilledItStopsWhereItIs) {
  FoeYard t;
  t.hero().position.x = 100 * scale;
  Ref<p_bads> hurt = t.game.spawn<m_slime>(scaled(500, 768));
  Ref<p_bads> killed = t.game.spawn<m_slime>(scaled(800, 768));
  t.wait(10_frames);
  hurt->h = 1;
  hurt->strike(0);
  killed->strike(2);
  // Read right after the blow, while the slime is still partly risen; its death must not carry it
  // any farther up.
  const double stoppedAt = killed->position.y;
  t.wait(3_frames);
  EXPECT_EQ(hurt->animation, Animation::hit);
  EXPECT_EQ(killed->position.y, stoppedAt);
  // The blow only interrupts the rise: the slime must still reach the floor line and become
  // hurtable there.
  ASSERT_TRUE(t.waitUntil([&] { return !hurt->spawnin; }, 3_s));
  EXPECT_NEAR(hurt->box().bottom, floorY, 1);
  EXPECT_TRUE(hurt->canhit);
  EXPECT_FALSE(killed);
}

TEST(BabyDragon, TakesThreeSwordStrokesLeapingAwayFromTheHeroAfterEachAndUnhurtableMeanwhile) {
  FoeYard t;
  t.hero().position.x = 400 * scale;
  Ref<p_bads> dragon = t.game.spawn<m_baby_dragon>(scaled(700, 300));
  ASSERT_TRUE(t.runUntil([&] { return dragon->canhit; }, 3_s));
  EXPECT_FALSE(dragon->spawnin);
  EXPECT_NEAR(dragon->box().bottom, floorY, 1);
  for (int stroke = 1; stroke <= 2; ++stroke) {
    SCOPED_TRACE(stroke);
    const int face = dragon->face;
    const double x = dragon->position.x;
    // A damage of 2 kills an orc outright, but here it takes only one of the three strokes.
    EXPECT_TRUE(dragon->strike(2));
    EXPECT_FALSE(dragon->dying());
    // The face flips at each stroke, yet both leaps go toward +x, so the hero's side and not the
    // face sets the direction.
    EXPECT_EQ(dragon->face, -face);
    // Still guarded after 14 frames and hurtable again on the 15th, half a second after the
    // stroke.
    t.wait(14_frames);
    EXPECT_GT(dragon->position.x, x);  // away from the hero, on his left
    EXPECT_FALSE(dragon->strike(2));
    t.wait(1_frames);
    EXPECT_TRUE(dragon->canhit);
  }
  EXPECT_TRUE(dragon->strike(2));
  EXPECT_TRUE(dragon->dying());
}

TEST(Skeleton, LeftFarBehindItCrumblesWithoutAReward) {
  FoeYard t;
  t.hero().position.x = 2 * sectionWidth;
  // The two stand 200 units apart, on either side of the distance at which a skeleton is given up.
  Ref<p_bads> near = t.game.spawn<m_skel>(scaled(1100, 523));
  Ref<p_bads> far = t.game.spawn<m_skel>(scaled(900, 523));
  t.wait(2_frames);
  EXPECT_TRUE(near);
  EXPECT_FALSE(far);
  EXPECT_EQ(t.director().AliveCount(), 1);
  EXPECT_EQ(t.game.xp, 0);
}

TEST(SkeletonBomber, ThrowsNothingWhileItRisesAndThenABombEverySixtyEightFrames) {
  FoeYard t;
  t.hero().position.x = sectionWidth - 48 * scale;  // behind it, as it walks away
  Ref<p_bads> bomber = t.game.spawn<m_skel_bomb>(scaled(800, 523));
  int risen = 0;
  for (int frame = 1; bomber->spawnin; ++frame) {
    // Ends the test if the rise never does, as the loop has no other bound.
    ASSERT_LT(frame, 60);
    t.tick();
    risen = frame;
  }
  EXPECT_EQ(t.game.count<vfx_skel_bomb>(), 0);
  // Frames are counted from the end of the rise, so the bombs fall due at 68, 136 and 204, within
  // the limit of 240.
  const auto times = timesOfNext<vfx_skel_bomb>(t, 3, 8_s);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_EQ(times[0], 68) << "risen after " << risen;
  EXPECT_EQ(gaps(times), (std::vector{68, 68}));
}

TEST(Scorpion, OneFacingPlusXStingsTowardPlusX) {
  for (const bool turned : {false, true}) {
    FoeYard t;
    t.hero().position.x = 2 * sectionWidth;
    auto& scorpion = t.game.spawn<m_scorpion>(scaled(500, 480));
    scorpion.endEntry();
    if (turned) scorpion.turnAround();
    ASSERT_TRUE(t.waitFor<m_scorp_stinger>(3_s));
    const double from = t.the<m_scorp_stinger>().position.x;
    // Two frames of flight show the direction: x must have grown for the turned scorpion and not
    // for the other.
    t.wait(2_frames);
    EXPECT_EQ(t.the<m_scorp_stinger>().position.x > from, turned);
  }
}

// A crawler or a dasher that stands still: the one to sting, the other to dash.
TEST(CrawlersAndDashers, AttackFirstAtTheirKindsPaceAndThenAtTheirOwn) {
  struct Case {
    const char* name;
    // Each case brings its own foe, since the types differ and the spider's entry must be ended by
    // hand.
    p_bads& (*bring)(FoeYard&);
    std::vector<int> stands;  // the frames at which it stands still to attack
  };
  const Case cases[] = {
      // Still coming in at the kind's first try; then every two seconds.
      {"scorpion",
       [](FoeYard& t) -> p_bads& { return t.game.spawn<m_scorpion>(scaled(500, 480)); },
       {90, 150, 210}},
      // Its spawner ends its entry at once.
      {"spider",
       [](FoeYard& t) -> p_bads& {
         auto& spider = t.game.spawn<m_spider>(scaled(500, -96));
         spider.endEntry();
         return spider;
       },
       {30, 90, 150}},
      {"orc",
       [](FoeYard& t) -> p_bads& { return t.game.spawn<m_orc>(scaled(2800, 480)); },
       {90, 240}},
      // Its long dash takes it out of the stage, so only the first one is seen.
      {"ninja",
       [](FoeYard& t) -> p_bads& { return t.game.spawn<m_ninja>(scaled(1500, 480)); },
       {45}},
  };
  for (const Case& c : cases) {
    FoeYard t;
    t.hero().position.x = 3 * sectionWidth - 64 * scale;  // behind them all
    Ref<p_bads> foe = c.bring(t);
    std::vector<int> stands;
    bool stood = false;
    for (int frame = 1; frame <= (10_s).whole() && foe; ++frame) {
      t.tick();
      // The foe may have left the stage during this very tick, so the Ref is asked again before it
      // is read.
      const bool standing = foe && foe->animation == Animation::idle;
      // Only the first frame of a stand is noted, however long the stand lasts.
      if (standing && !stood) stands.push_back(frame);
      stood = standing;
    }
    // Drops the stands beyond those the case lists. The smaller size is taken so that missing
    // stands are not filled up with zeros and the comparison fails plainly.
    stands.resize(std::min(stands.size(), c.stands.size()));
    EXPECT_EQ(stands, c.stands) << c.name;
  }
}

TEST(Spider, HangsOnItsThreadUntilItTouchesTheFloorAndOnlyThenCrawls) {
  FoeYard t;
  t.hero().position.x = 2 * sectionWidth;
  auto& spider = t.game.spawn<m_spider>(scaled(500, -96));
  // The entry is over from the start, so it is the floor and not the end of the entry that sets it
  // crawling.
  spider.endEntry();
  Ref<p_bads> hanging = spider;
  int still = 0;
  // Counts the ticks until x first changes. An exact comparison will do, because x must stay
  // untouched while the spider hangs.
  for (; hanging->position.x == 500 * scale && still < (5_s).whole(); ++still) t.tick();
  EXPECT_GT(still, (1.5_s).whole());               // straight down, for most of two seconds
  EXPECT_NEAR(hanging->box().bottom, floorY, 48);  // within its last fall
}

}  // namespace
}  // namespace drel
