#include "foes/fire/enemy_fire.h"

#include "framework/effects/puffs.h"
#include "tests/foes/foe_yard.h"

namespace drel {
namespace {

// A stage with a hero who can be hurt, and nothing else that could hurt him.
class Fire : public FoeYard {
 public:
  explicit Fire(Hero hero = Hero::ninja) : FoeYard(1, hero) {
    this->hero().position.x = sectionWidth / 2;
    // The hero has come to rest, and the rampage's first record, which guards him for a while, is
    // behind him.
    wait(3_s);
    waitUntil([&] { return !this->hero().invuln; });
    full = game.health;
  }

  Vec2 feet() { return {hero().position.x, floorY}; }
  int lost() const { return full - game.health; }

  int full = 0;
};

TEST(EnemyFire, AFlameSparesTheDragonAloneAndFireballsAndBombsHurtHimToo) {
  struct Case {
    Hero hero;
    int lostToFlame;
  };
  for (const Case& c : {Case{Hero::ninja, 1}, Case{Hero::dragon, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.hero));
    Fire t(c.hero);
    // What one touch of a hazard at his middle costs him, once he can be hurt again.
    const auto touch = [&]<class Hazard>(Hazard*, auto... arguments) {
      EXPECT_TRUE(t.waitUntil([&] { return t.hero().canhit; }, 10_s));
      const int before = t.game.health;
      t.game.spawn<Hazard>(t.hero().box().centre(), arguments...);
      t.wait(2_frames);
      t.game.destroyAll<vfx_burning_bad>();
      return before - t.game.health;
    };
    EXPECT_EQ(touch(static_cast<vfx_burning_bad*>(nullptr)), c.lostToFlame);
    EXPECT_EQ(touch(static_cast<vfx_fireball_bad*>(nullptr), 1), 1);
    EXPECT_EQ(touch(static_cast<vfx_skel_bomb*>(nullptr), 1), 1);
  }
}

TEST(EnemyFire, AFlameBurnsAgainEachTimeTheHerosGuardDropsForAsLongAsItBurns) {
  Fire t;
  t.game.spawn<vfx_burning_bad>(t.feet());
  t.wait(2_frames);
  EXPECT_EQ(t.lost(), 1);
  t.wait(0.5_s);  // his guard after a hit
  EXPECT_EQ(t.lost(), 2);
  t.wait(2_s);
  EXPECT_EQ(t.lost(), 2);  // out after a second
  EXPECT_EQ(t.game.count<vfx_burning_bad>(), 0);
}

TEST(EnemyFire, AFireballThatMeetsAnUnhurtableHeroIsSpentAllTheSame) {
  Fire t;
  t.hero().becomeInvulnerable();
  Ref<vfx_fireball_bad> fireball = t.game.spawn<vfx_fireball_bad>(t.hero().box().centre(), 1);
  t.wait(2_frames);
  EXPECT_FALSE(fireball);
  EXPECT_EQ(t.lost(), 0);
  EXPECT_EQ(t.game.count<vfx_burning_bad>(), 0);
}

TEST(EnemyFire, AFireballBurstsOnlyWhereItMeetsTheFloor) {
  Fire t;
  t.hero().position.x = 100 * scale;
  // Level, above the floor, away from the hero: it leaves the view and is gone.
  Ref<vfx_fireball_bad> level = t.game.spawn<vfx_fireball_bad>(scaled(600, 500), 1);
  // A gargoyle's steep dive.
  Ref<vfx_fireball_bad> diving = t.game.spawn<vfx_fireball_bad>(scaled(300, 300), -1, 20);
  EXPECT_TRUE(t.waitUntil([&] { return !diving; }, 2_s));
  ASSERT_EQ(t.game.count<vfx_burning_bad>(), 1);
  const auto& flame = t.the<vfx_burning_bad>();
  EXPECT_LT(flame.position.x, 300 * scale);
  EXPECT_NEAR(flame.box().bottom, floorY, 1);

  EXPECT_TRUE(t.waitUntil([&] { return !level; }, 3_s));
  t.wait(1_s + 2_frames);
  EXPECT_EQ(t.game.count<vfx_burning_bad>(), 0);
  EXPECT_EQ(t.lost(), 0);
}

TEST(EnemyFire, ABombThatHitsTheHeroInFlightHurtsOnceAndBurstsWhereItWas) {
  Fire t;
  const Vec2 from = t.hero().box().centre() + scaled(8, 0);
  Ref<vfx_skel_bomb> bomb = t.game.spawn<vfx_skel_bomb>(from, 1);
  t.wait(2_frames);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(t.lost(), 1);
  ASSERT_EQ(t.game.count<vfx_burning_bad>(), 1);
  EXPECT_NEAR(t.the<vfx_burning_bad>().position.x, from.x, 30 * scale);
}

TEST(EnemyFire, ABombLiesFlashingForASecondThenBurstsAndOneThrownOutOfViewLeavesNoFlame) {
  Fire t;
  t.hero().position.x = 100 * scale;
  Ref<vfx_skel_bomb> bomb = t.game.spawn<vfx_skel_bomb>(scaled(700, 400), 1);
  ASSERT_TRUE(t.waitUntil([&] { return t.game.find<vfx_dustexplode>() != nullptr; }, 2_s));
  EXPECT_LT(bomb->position.x, 700 * scale);  // thrown toward -x
  EXPECT_NEAR(bomb->box().bottom, floorY, 1);
  EXPECT_EQ(t.timesPlayed(snd_impact), 1);
  const Vec2 landed = bomb->position;
  t.wait(1_s - 1_frames);
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->position, landed);
  t.wait(2_frames);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(t.game.count<vfx_burning_bad>(), 1);

  t.wait(2_s);
  Ref<vfx_skel_bomb> lost = t.game.spawn<vfx_skel_bomb>(scaled(40, 300), 1);  // to the left
  EXPECT_TRUE(t.waitUntil([&] { return !lost; }, 2_s));
  t.wait(2_frames);
  EXPECT_EQ(t.game.count<vfx_burning_bad>(), 0);
  EXPECT_EQ(t.lost(), 0);
}

TEST(EnemyFire, ABombBurstsDuringAPauseButItsFlameHurtsOnlyOnceThePauseIsOver) {
  Fire t;
  const double x = t.hero().position.x;
  t.hero().position.x = 100 * scale;
  Ref<vfx_skel_bomb> bomb = t.game.spawn<vfx_skel_bomb>({x + 13 * scale * 6, 400 * scale}, 1);
  ASSERT_TRUE(t.waitUntil([&] { return t.game.find<vfx_dustexplode>() != nullptr; }, 2_s));
  t.hero().position.x = bomb->position.x;  // beside it, where its flame will burn
  t.game.pause = true;
  t.wait(1_s + 2_frames);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(t.game.count<vfx_burning_bad>(), 1);
  EXPECT_EQ(t.lost(), 0);

  t.game.pause = false;
  t.wait(2_frames);
  EXPECT_EQ(t.lost(), 1);
}

}  // namespace
}  // namespace drel
