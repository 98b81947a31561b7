#include "stage/heroes/ninja.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/effects/puffs.h"
#include "stage/level_controller.h"
#include "tests/heroes/hero_stage.h"

namespace drel {
namespace {

// The ninja with his first throw armed: the first press after the stage starts only jumps.
class Ninja : public HeroStage {
 public:
  explicit Ninja(int bonus = 1) : HeroStage(Hero::ninja, "NinjaBonus=" + std::to_string(bonus)) {
    press();
    pass(2_s);  // and lands
  }

  int throws() const { return timesPlayed(snd_shoot); }
  // Stars of the third type, which fall straight down, from near the top of the view: they stay in
  // flight for a while.
  void starsInFlight(int count) {
    for (int i = 0; i < count; ++i) {
      game.spawn<p_star>({hero().position.x + 400 + 20.0 * i, game.view.top + 64}, ninjaStars[2],
                         -90.0);
    }
  }
};

double degreesOf(Vec2 motion) { return std::atan2(-motion.y, motion.x) * 180 / std::numbers::pi; }

struct Fan {
  int bonus;
  int face;
  std::vector<double> directions;
  double speed;
};

class StarFans : public testing::TestWithParam<Fan> {};

TEST_P(StarFans, EachTypeFliesItsOwnWayAndGathersItsOwnSpeed) {
  const Fan& fan = GetParam();
  Ninja t(fan.bonus);
  if (fan.face < 0) t.faceLeft();
  t.hero().position.y -= 400;  // the stars have farther to fall
  t.press();

  std::vector<double> directions;
  for (const p_star& star : t.game.all<p_star>()) {
    directions.push_back(degreesOf(star.velocity));
    EXPECT_NEAR(star.velocity.length(), fan.speed, 1e-9);
    EXPECT_EQ(star.sprite, ninjaStars[fan.bonus - 1].spr);
  }
  std::ranges::sort(directions, std::greater());
  ASSERT_EQ(directions.size(), fan.directions.size());
  for (std::size_t i = 0; i < directions.size(); ++i) {
    EXPECT_NEAR(directions[i], fan.directions[i], 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByTypeAndFacing, StarFans,
    testing::Values(Fan{1, 1, {-35}, 8}, Fan{1, -1, {-125}, 8}, Fan{2, 1, {-45}, 8},
                    Fan{2, -1, {-135}, 8}, Fan{3, 1, {-90}, 10}, Fan{3, -1, {-90}, 10},
                    Fan{4, 1, {-10, -30, -50}, 10}, Fan{4, -1, {-100, -120, -140}, 10}),
    [](const auto& row) {
      return "Type" + std::to_string(row.param.bonus) + (row.param.face > 0 ? "Right" : "Left");
    });

TEST(NinjaThrow, TheFirstPressOfAStageOnlyJumps) {
  HeroStage t(Hero::ninja);
  t.press();
  EXPECT_LT(t.hero().velocity.y, 0);
  EXPECT_EQ(t.timesPlayed(snd_shoot), 0);
  EXPECT_EQ(t.game.count<p_star>(), 0);
}

TEST(NinjaThrow, OncePerPressAndAtMostEveryHalfSecond) {
  Ninja t;
  t.press();
  EXPECT_EQ(t.throws(), 1);

  // Pressed again at once and held: the throw waits for the half second, and comes only once.
  t.game.input.setKey(Key::space, true);
  t.pass(12_frames);
  EXPECT_EQ(t.throws(), 1);
  t.pass(1_s);
  EXPECT_EQ(t.throws(), 2);
  t.game.input.setKey(Key::space, false);
  t.pass(1_frames);

  // A press after the half second throws at once.
  t.press();
  EXPECT_EQ(t.throws(), 3);
}

TEST(NinjaThrow, ACapOnStarsInFlightHoldsTheThrowButNotTheJump) {
  Ninja t;
  t.starsInFlight(3);
  t.press();
  EXPECT_EQ(t.throws(), 0);
  EXPECT_EQ(t.game.count<p_star>(), 3);
  EXPECT_LT(t.hero().velocity.y, 0);

  // The press stays armed: a key held on throws as soon as the stars have landed.
  t.game.input.setKey(Key::space, true);
  t.pass(2_s);
  EXPECT_EQ(t.throws(), 1);
}

TEST(NinjaThrow, AFanIsCappedBeforeItIsThrown) {
  Ninja seven(4);
  seven.starsInFlight(7);
  seven.press();
  EXPECT_EQ(seven.game.count<p_star>(), 10);

  Ninja nine(4);
  nine.starsInFlight(9);
  nine.press();
  EXPECT_EQ(nine.game.count<p_star>(), 9);
  EXPECT_EQ(nine.throws(), 0);
}

struct Piercing {
  int type;
  bool pierces;
};

class StarsAndFoes : public testing::TestWithParam<Piercing> {};

// A star that falls on a foe that cannot be hurt just now, and on another below it.
TEST_P(StarsAndFoes, TheSecondAndThirdTypesPierceTheOthersAreSpentOnTheFirstFoe) {
  const Piercing& star = GetParam();
  HeroStage t(Hero::ninja);
  Target& shielded = t.targetAhead(400);
  shielded.canhit = false;
  Target& below = t.targetAhead(400);
  shielded.position.y -= 300;
  Ref<p_star> thrown =
      t.game.spawn<p_star>(shielded.position - Vec2{0, 200}, ninjaStars[star.type - 1], -90.0);
  t.pass(1_s);

  EXPECT_FALSE(thrown);
  EXPECT_EQ(shielded.h, 100);
  EXPECT_EQ(below.hits, star.pierces ? 1 : 0);
  EXPECT_EQ(below.h, star.pierces ? 98 : 100);
}

INSTANTIATE_TEST_SUITE_P(EachType, StarsAndFoes,
                         testing::Values(Piercing{1, false}, Piercing{2, true}, Piercing{3, true},
                                         Piercing{4, false}),
                         [](const auto& row) { return "Type" + std::to_string(row.param.type); });

TEST(NinjaStars, FlyOnWhileTheGameIsPausedAndBurstOnTheFloor) {
  Ninja t;
  t.press();
  Ref<p_star> star = t.the<p_star>();
  t.game.pause = true;
  const Vec2 thrown = star->position;
  t.pass(2_frames);
  ASSERT_TRUE(star);
  EXPECT_NE(star->position, thrown);

  ASSERT_TRUE(t.waitUntil([&] { return !star; }, 1_s));
  EXPECT_EQ(t.game.count<vfx_dustexplode>(), 1);
  EXPECT_EQ(t.timesPlayed(snd_impact), 1);
}

TEST(NinjaStars, AnUpgradeChangesTheNextThrowAndWrapsFromTheFanToTheSecondType) {
  Ninja t(3);
  t.hero().upgradeClassItem();
  t.hero().position.y -= 400;
  t.press();
  EXPECT_EQ(t.game.count<p_star>(), 3);
  EXPECT_EQ(t.game.find<p_star>()->sprite, &spr_ninja_star4);

  t.hero().upgradeClassItem();
  EXPECT_EQ(t.game.stat(Stat::Bonus), 2);
}

TEST(NinjaStars, AReviveArmsTheThrowAgainOnlyAfterAFirstPress) {
  Ninja t;
  t.press();
  ASSERT_EQ(t.throws(), 1);
  t.game.health = 0;
  t.hero().takeHit(0, nullptr);
  ASSERT_TRUE(t.waitUntil([&] { return t.game.gameover; }));
  t.the<p_level_controller>().revivePlayer();
  t.pass(1_s);
  ASSERT_FALSE(t.hero().isPlayingDeath);

  t.press();
  EXPECT_EQ(t.throws(), 1);
  t.pass(1_s);
  t.press();
  EXPECT_EQ(t.throws(), 2);
}

}  // namespace
}  // namespace drel
