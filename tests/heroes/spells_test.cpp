/*
 * Spawns spells straight into an otherwise empty stage, lets game time pass and checks what they
 * did to dummy targets, what sounded and what is left behind. The fixture lays out the targets and
 * sums their hits, while each test sets the spell's start, level and sometimes its slope. A Ref
 * turns false once its instance is gone, which is how the tests see a spell end.
 */
#include "stage/heroes/spells.h"

#include "foes/monsters/shots.h"
#include "framework/effects/puffs.h"
#include "tests/heroes/hero_stage.h"

namespace drel {
namespace {

// The spells fly over an empty stage; the mage is the hero, though any would do.
class Spells : public HeroStage {
 public:
  Spells() : HeroStage(Hero::mage) {}

  // A row of targets on the floor, `apart` from each other, the first `from` ahead of the hero.
  std::vector<Target*> row(int count, double from, double apart = 96 * scale) {
    std::vector<Target*> targets;
    targets.reserve(count);
    // Distances count from the hero, so row(3, 200 * scale, 40 * scale) puts targets 200, 240 and
    // 280 times scale ahead.
    for (int i = 0; i < count; ++i) targets.push_back(&targetAhead(from + i * apart));
    return targets;
  }
  int hitsOn(const std::vector<Target*>& targets) {
    int hits = 0;
    // Reads through plain pointers, so call it only while the targets still exist.
    for (const Target* target : targets) hits += target->hits;
    return hits;
  }
};

TEST(Fireball, OneFlyingLevelMissesTheFloorAndHurtsOnlyTheFirstFoe) {
  Spells t;
  const auto targets = t.row(2, 300 * scale);
  Ref<vfx_fireball> fireball = t.game.spawn<vfx_fireball>(targets[0]->position - Vec2{400, 0}, 1);
  t.pass(3_s);
  EXPECT_FALSE(fireball);
  EXPECT_EQ(targets[0]->h, 98);
  EXPECT_EQ(targets[1]->hits, 0);
  EXPECT_EQ(t.game.count<vfx_burning>(), 0);
}

TEST(Fireball, OneThatMeetsAFoeItCannotHurtFliesOn) {
  Spells t;
  const auto targets = t.row(2, 300 * scale);
  targets[0]->canhit = false;
  t.game.spawn<vfx_fireball>(targets[0]->position - Vec2{400, 0}, 1);
  t.pass(3_s);
  EXPECT_EQ(targets[1]->h, 98);
}

TEST(Fireball, OneThatSinksLeavesOneFlameThatBurnsAFoeStandingInItForOneAndAFifthSeconds) {
  Spells t;
  t.game.spawn<vfx_fireball>({400, 800}, 1, 6.0);
  ASSERT_TRUE(t.waitUntil([&] { return t.game.count<vfx_burning>() > 0; }, 2_s));
  Ref<vfx_burning> flame = t.the<vfx_burning>();
  EXPECT_EQ(t.game.count<vfx_fireball>(), 0);
  EXPECT_EQ(t.timesPlayed(snd_impact), 1);
  EXPECT_EQ(t.timesPlayed(snd_flame), 1);
  // Spawned only once the fireball is gone, so every hit counted below comes from the flame.
  Target& foe = t.game.spawn<Target>({flame->position.x, floorY - 48});

  t.pass(1.2_s - 1_frames);
  ASSERT_TRUE(flame);
  EXPECT_EQ(t.game.count<vfx_burning>(), 1);
  EXPECT_GE(foe.hits, 3);  // at each end of its stun
  EXPECT_EQ(foe.h, 100 - foe.hits);
  t.pass(1_frames);
  EXPECT_FALSE(flame);
}

TEST(Spells, APauseHoldsFireballsAndBeamsWhileIceTornadosAndFlamesGoOn) {
  Spells t;
  const Vec2 at{1024, 600};
  Ref<Instance> held[]{t.game.spawn<vfx_fireball>(at, 1), t.game.spawn<vfx_beams>(at, 1, 0.0)};
  Ref<Instance> free[]{t.game.spawn<vfx_icebolt>(at, 1, 0.0),
                       t.game.spawn<vfx_tornado>({at.x, floorY}, 1)};
  Ref<vfx_burning> flame = t.game.spawn<vfx_burning>({at.x, floorY});
  t.game.pause = true;
  // The first paused frame is left out: sparks are cleared after it, so the later count shows only
  // what the pause itself lets through.
  t.pass(1_frames);
  t.game.sparks.clear();

  t.pass(10_frames);
  for (const auto& spell : held) {
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->position.x, at.x);
  }
  for (const auto& spell : free) {
    ASSERT_TRUE(spell);
    EXPECT_GT(spell->position.x, at.x);
  }
  EXPECT_EQ(t.game.sparks.count(), 0u);
  // With the eleven frames already passed this exceeds the flame's 1.2 seconds, all of it under
  // the pause.
  t.pass(1.2_s);
  EXPECT_FALSE(flame);

  t.game.pause = false;
  t.pass(1_frames);
  for (const auto& spell : held) {
    ASSERT_TRUE(spell);
    EXPECT_GT(spell->position.x, at.x);
  }
  EXPECT_GT(t.game.sparks.count(), 0u);
}

TEST(Tornado, SweepsThroughACrowdInItsFirstSecondAndEndsAtTheFirstFoeAfterwards) {
  Spells t;
  const auto crowd = t.row(3, 200 * scale, 40 * scale);
  Ref<vfx_tornado> tornado = t.game.spawn<vfx_tornado>({crowd[0]->position.x - 100, floorY}, 1);
  t.pass(20_frames);
  EXPECT_TRUE(tornado);
  for (const Target* target : crowd) EXPECT_GT(target->hits, 0);
  // Cleared away before the first second is over, or one of these would end the tornado early.
  for (Target* target : crowd) target->destroy();

  t.pass(15_frames);  // over a second old
  ASSERT_TRUE(tornado);
  // The row counts from the hero, so taking off the hero's x puts the first foe 150 * scale ahead
  // of the tornado itself.
  const auto late = t.row(2, tornado->position.x + 150 * scale - t.hero().position.x, 60 * scale);
  t.pass(1_s);
  EXPECT_FALSE(tornado);
  EXPECT_EQ(t.hitsOn(late), 1);
}

TEST(Tornado, GoesOnAfterStrikingDownAShot) {
  Spells t;
  Ref<vfx_tornado> tornado = t.game.spawn<vfx_tornado>({400, floorY}, 1);
  t.pass(1_s + 1_frames);
  ASSERT_TRUE(tornado);
  Ref<p_bads> sting = t.game.spawn<m_bee_stinger>(tornado->position + Vec2{32, -200});
  t.pass(1_frames);
  // The stinger may already be gone or still be there with no health; either counts as struck
  // down.
  EXPECT_EQ(sting ? sting->h : 0, 0);
  t.pass(2_frames);
  EXPECT_TRUE(tornado);
}

TEST(IceBolt, PiercesEveryFoeAndEndsAtTheEdgeOfTheView) {
  Spells t;
  const auto targets = t.row(3, 200 * scale);
  for (Target* target : targets) target->position.y = 600;
  Ref<vfx_icebolt> bolt = t.game.spawn<vfx_icebolt>({t.hero().position.x, 600}, 1, 0.0);
  t.pass(3_s);
  EXPECT_EQ(t.hitsOn(targets), 3);
  EXPECT_FALSE(bolt);
}

TEST(IceBolt, EndsOnceItIsTooFarFromTheHero) {
  Spells t;
  Ref<vfx_icebolt> bolt = t.game.spawn<vfx_icebolt>({1024, t.hero().position.y}, 1, 0.0);
  const auto gap = [&] { return bolt->box().left - t.hero().box().right; };
  // Leaves a gap of sectionWidth - 16: a gap of 500 with a section of 1000 would move the hero by
  // -484, making it 984. The bolt then crosses the limit during the next frame and is gone only a
  // frame later.
  t.hero().position.x += gap() - (sectionWidth - 16);  // off the view to the left
  t.pass(1_frames);
  // Must come before the next gap(), which reads through the bolt.
  ASSERT_TRUE(bolt);
  EXPECT_NEAR(gap(), sectionWidth + 16, 2);  // it has flown on
  t.pass(1_frames);
  EXPECT_FALSE(bolt);
}

TEST(Beam, PassesThroughFoesAndPuffsDustWhereItMeetsTheFloor) {
  Spells t;
  const auto targets = t.row(2, 200 * scale);
  // It sinks across both and meets the floor beyond them.
  Ref<vfx_beams> beam = t.game.spawn<vfx_beams>({t.hero().position.x, 900}, 1, 4.0);
  // Stops as soon as the beam ends, so the dust is counted while it is fresh.
  ASSERT_TRUE(t.waitUntil([&] { return !beam; }, 2_s));
  EXPECT_EQ(t.hitsOn(targets), 2);
  EXPECT_EQ(t.game.count<vfx_dust_land>(), 1);
  EXPECT_EQ(t.timesPlayed(snd_impact), 1);
}

}  // namespace
}  // namespace drel
