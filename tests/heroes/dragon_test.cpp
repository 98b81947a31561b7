/*
 * Puts the dragon on an empty stage and checks its fire, its wounds, its death and its loot
 * magnet. Stored values such as the weapon stage go in as text when the stage is built, so each
 * row of a table gets a stage of its own. The tests then act on the hero, let a counted number of
 * frames pass, and read health, positions and the number of sounds played.
 */
#include <algorithm>
#include <cmath>

#include "foes/bosses/cats.h"
#include "foes/fire/enemy_fire.h"
#include "foes/loot/pickup.h"
#include "foes/monsters/shots.h"
#include "stage/heroes/spells.h"
#include "stage/level_controller.h"
#include "tests/heroes/hero_stage.h"

namespace drel {
namespace {

class Dragon : public HeroStage {
 public:
  explicit Dragon(std::string_view gameKeys = "") : HeroStage(Hero::dragon, gameKeys) {}

  int breaths() const { return timesPlayed(snd_shoot); }
  // These are spawned straight into the world, so they count towards the cap without a breath
  // sound or a cooldown.
  void fireballsInFlight(int count) {
    for (int i = 0; i < count; ++i) game.spawn<vfx_fireball>({hero().position.x, 300}, 1);
  }
};

struct Breath {
  int stage;
  // Listed in rising order, because the test sorts what it finds; a negative value climbs.
  std::vector<double> sp2;  // how fast each fireball sinks, times scale
  double size;
  int cooldown;  // in frames
};

class Breaths : public testing::TestWithParam<Breath> {};

TEST_P(Breaths, EachFireStageBreathesItsOwnFireballsAndWaitsItsOwnTime) {
  const Breath& breath = GetParam();
  Dragon t("DragonWeapon=" + std::to_string(breath.stage));
  const Vec2 mouth = t.hero().position + Vec2{64, -24 * scale};
  t.hero().performAction();
  t.pass(1_frames);  // each has flown one step

  std::vector<double> sp2;
  for (const vfx_fireball& fireball : t.game.all<vfx_fireball>()) {
    // After one frame of flight the distance from the mouth equals the speed per frame: 16
    // sideways for each fireball, and the row's own value downwards.
    EXPECT_DOUBLE_EQ(fireball.position.x - mouth.x, 16 * scale);
    EXPECT_DOUBLE_EQ(fireball.look.scale.y, breath.size * spr_fireball.usualScale.y);
    sp2.push_back((fireball.position.y - mouth.y) / scale);
  }
  std::ranges::sort(sp2);
  EXPECT_EQ(sp2, breath.sp2);
  EXPECT_EQ(t.breaths(), 1);

  // One frame has passed since the breath. With a cooldown of 12 this adds 10, so the next try
  // comes at frame 11 and is refused, and the one after it at frame 12 succeeds. The refused try
  // must not start the wait again.
  t.pass(Frames{breath.cooldown - 2.0});
  t.hero().performAction();
  EXPECT_EQ(t.breaths(), 1);
  t.pass(1_frames);
  t.hero().performAction();
  EXPECT_EQ(t.breaths(), 2);
}

INSTANTIATE_TEST_SUITE_P(ByStage, Breaths,
                         testing::Values(Breath{1, {6}, 1, 12}, Breath{2, {6}, 1.35, 8},
                                         Breath{3, {-5, 0, 5}, 1.25, 12},
                                         Breath{4, {-8, -4, 0, 4, 8}, 1.25, 10}),
                         [](const auto& row) { return "Stage" + std::to_string(row.param.stage); });

// The cap is checked once for a breath and not for each fireball: with 4 in flight all three still
// come, which makes 7. With 6 none comes, and no sound either.
TEST(DragonBreath, ACapOnFireballsInFlightHoldsTheWholeBreath) {
  Dragon four("DragonWeapon=3");
  four.fireballsInFlight(4);
  four.hero().performAction();
  EXPECT_EQ(four.game.count<vfx_fireball>(), 7);

  Dragon six("DragonWeapon=3");
  six.fireballsInFlight(6);
  six.hero().performAction();
  EXPECT_EQ(six.game.count<vfx_fireball>(), 6);
  EXPECT_EQ(six.breaths(), 0);
}

// An unknown stage gets no fallback, unlike an unknown magnet level.
TEST(DragonBreath, AStoredStageItDoesNotKnowBreathesNothing) {
  Dragon t("DragonWeapon=7");
  t.press();
  EXPECT_EQ(t.game.count<vfx_fireball>(), 0);
  EXPECT_EQ(t.breaths(), 0);
}

TEST(DragonHurt, AFoeThatTouchesItOrAShotThatHitsItLosesTwo) {
  Dragon t;
  const int health = t.game.health;
  Target& foe = t.targetAhead(0, 10);
  t.pass(1_frames);
  EXPECT_EQ(t.game.health, health - foe.damage);
  EXPECT_EQ(foe.h, 8);
  EXPECT_EQ(t.timesPlayed(snd_player_hurt), 0);

  // It has to go first, or it would keep touching the dragon during the wait.
  foe.destroy();
  t.pass(1_s);
  Ref<p_bads> sting = t.game.spawn<m_bee_stinger>(t.hero().position);
  t.pass(1_frames);
  EXPECT_EQ(t.game.health, health - 2);
  ASSERT_TRUE(sting);
  EXPECT_EQ(sting->h, 0);
}

TEST(DragonHurt, CatsAndHazardsThatHurtItAreNotHurtBack) {
  Dragon t;
  const int health = t.game.health;
  Ref<obj_catlady_cat_2> cat = t.game.spawn<obj_catlady_cat_2>(t.hero().position);
  t.pass(1_frames);
  EXPECT_EQ(t.game.health, health - 2);
  EXPECT_TRUE(cat);  // and runs on
  cat.destroy();

  t.pass(1_s);
  t.game.spawn<vfx_fireball_bad>(t.hero().position, 1);
  t.pass(1_frames);
  EXPECT_EQ(t.game.health, health - 3);

  t.pass(1_s);
  t.game.spawn<vfx_burning_bad>({t.hero().position.x, floorY});
  t.pass(20_frames);
  EXPECT_EQ(t.game.health, health - 3);  // flames do nothing to it
}

TEST(DragonDeath, ItVanishesAfterItsDeathPoseAndARevivalShowsItFacingRight) {
  Dragon t;
  t.faceLeft();
  // A hit of 0 takes nothing away, but with health already at 0 it is enough to start the death.
  t.game.health = 0;
  t.hero().takeHit(0, nullptr);  // the boss's time is up: nobody to hurt back
  EXPECT_TRUE(t.hero().isPlayingDeath);
  t.pass(2_s);
  EXPECT_FALSE(t.hero().visible);

  t.the<p_level_controller>().revivePlayer();
  t.pass(10_frames);
  EXPECT_TRUE(t.hero().visible);
  // The side is held twice, in face and in the sign of the drawn scale, and both must be turned
  // back after a death facing left.
  EXPECT_EQ(t.hero().face, 1);
  EXPECT_GT(t.hero().look.scale.x, 0);
}

struct Magnet {
  int level;
  double range;  // times scale
  double suck_speed;
};

class Magnets : public testing::TestWithParam<Magnet> {};

// A coin at rest on the floor, and the dragon brought just within the magnet's reach of it, and
// just outside.
TEST_P(Magnets, EachLevelDrawsInLootFromItsOwnRangeAtItsOwnSpeedEvenWhilePaused) {
  const Magnet& magnet = GetParam();
  for (const double beyond : {-4.0, 4.0}) {
    SCOPED_TRACE(beyond);
    Dragon t("DragonBonus=" + std::to_string(magnet.level));
    Ref<Pickup> coin = t.game.spawn<Pickup>({1500, 900}, pickupKinds[11]);
    t.pass(2_s);
    ASSERT_TRUE(coin);
    ASSERT_EQ(coin->velocity, Vec2{});

    const double distance = magnet.range * scale + beyond;
    const double rise = t.hero().position.y - coin->position.y;
    // The range is a straight line and the two may differ in height, so the sideways part is the
    // root of the distance squared less the rise squared.
    t.hero().position.x = coin->position.x - std::sqrt(distance * distance - rise * rise);
    // The pull is checked with the game paused, and its absence with the game running, where a
    // pause cannot be the reason.
    t.game.pause = beyond < 0;
    const int coins = t.game.coins;
    t.pass(1_frames);
    if (beyond < 0) {
      EXPECT_DOUBLE_EQ(coin->velocity.length(), magnet.suck_speed * scale);
      EXPECT_LT(coin->velocity.x, 0);
      EXPECT_TRUE(t.waitUntil([&] { return !coin; }, 1_s));
      EXPECT_EQ(t.game.coins, coins + 1);
    } else {
      t.pass(1_s);
      ASSERT_TRUE(coin);
      EXPECT_EQ(coin->velocity, Vec2{});
      EXPECT_EQ(t.game.coins, coins);
    }
  }
}

// Level 9 is not a known level and gets the values of level 1, 90 and 6.
INSTANTIATE_TEST_SUITE_P(ByLevel, Magnets,
                         testing::Values(Magnet{1, 90, 6}, Magnet{2, 99, 7}, Magnet{3, 108, 8},
                                         Magnet{4, 117, 9}, Magnet{5, 126, 10}, Magnet{6, 135, 12},
                                         Magnet{9, 90, 6}),
                         [](const auto& row) { return "Level" + std::to_string(row.param.level); });

TEST(LootMagnet, OnlyTheDragonHasOne) {
  HeroStage t(Hero::ninja);
  Ref<Pickup> coin = t.game.spawn<Pickup>({1500, 900}, pickupKinds[11]);
  t.pass(2_s);
  t.hero().position.x = coin->position.x - 60 * scale;  // within any magnet's reach
  t.pass(1_s);
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->velocity, Vec2{});
}

}  // namespace
}  // namespace drel
