#include "stage/heroes/hero.h"
#include "tests/heroes/hero_stage.h"

namespace drel {
namespace {

// What the shop's weapon and class item do to each hero, one purchase after another from a new
// save.
struct Upgrades {
  Hero hero;
  std::string keys;                    // the prefix of the hero's keys in the save
  std::vector<const Sprite*> weapons;  // by stage; none for the dragon
  std::vector<int> weaponStages;       // after each purchase
  std::vector<int> classItems;         // likewise
};

const Upgrades everyHero[] = {
    {Hero::hero,
     "Hero",
     {&spr_hero_sword1, &spr_hero_sword2, &spr_hero_sword3, &spr_hero_sword4, &spr_hero_sword5},
     {2, 3, 4, 5, 2},
     {1, 4, 5, 5}},
    {Hero::ninja,
     "Ninja",
     {&spr_ninja_blade1, &spr_ninja_blade2, &spr_ninja_blade3, &spr_ninja_blade4},
     {2, 3, 4, 2},
     {2, 3, 4, 2}},
    {Hero::mage,
     "Mage",
     {&spr_mage_staff1, &spr_mage_staff2, &spr_mage_staff3, &spr_mage_staff4, &spr_mage_staff5},
     {2, 3, 4, 5, 2},
     {2, 3, 4, 5, 5}},
    {Hero::dragon, "Dragon", {}, {2, 3, 4, 1}, {2, 3, 4, 5, 6, 6}},
};

std::string nameOf(const testing::TestParamInfo<Upgrades>& upgrades) { return upgrades.param.keys; }

class HeroUpgrades : public testing::TestWithParam<Upgrades> {};

TEST_P(HeroUpgrades, EachWeaponShowsAtOnceTurnedTheHerosWayAndTheStagesWrapAsTheShopSellsThem) {
  const Upgrades& upgrades = GetParam();
  HeroStage t(upgrades.hero);
  t.faceLeft();
  for (const int stage : upgrades.weaponStages) {
    SCOPED_TRACE(stage);
    t.hero().upgradeWeapon();
    EXPECT_EQ(t.game.stat(Stat::Weapon), stage);
    if (upgrades.weapons.empty()) {
      EXPECT_EQ(t.game.count<p_weapon>(), 0);
      continue;
    }
    ASSERT_EQ(t.game.count<p_weapon>(), 1);
    const p_weapon& weapon = *t.hero().weapon;
    EXPECT_EQ(weapon.sprite, upgrades.weapons[stage - 1]);
    EXPECT_LT(weapon.look.scale.x, 0);
    const Vec2 placed = weapon.position;
    t.pass(1_frames);
    EXPECT_EQ(t.hero().weapon->position, placed);
  }
}

// Reach is all that a dearer sword or blade buys; a staff buys its spell.
TEST_P(HeroUpgrades, EachWeaponReachesWellAheadAndADearerBladeFurther) {
  const Upgrades& upgrades = GetParam();
  const bool staff = upgrades.hero == Hero::mage;
  HeroStage t(upgrades.hero);
  if (upgrades.weapons.empty()) {
    EXPECT_FALSE(t.hero().weapon);
    return;
  }
  const double damage = t.hero().weapon->kind.damage;
  double reach = 0;
  for (std::size_t stage = 1; stage <= upgrades.weapons.size(); ++stage) {
    SCOPED_TRACE(stage);
    const p_weapon& weapon = *t.hero().weapon;
    const Box held = weapon.box();
    const double ahead = held.right - t.hero().position.x;
    EXPECT_GE(ahead, 160);
    EXPECT_EQ(held.top, staff ? 860 : 932);
    EXPECT_EQ(held.bottom, 1048);
    if (!staff) {
      EXPECT_GT(ahead, reach);
      EXPECT_EQ(weapon.kind.damage, damage);
    }
    reach = ahead;
    t.hero().upgradeWeapon();
  }
}

TEST_P(HeroUpgrades, ClassItemsWrapOrStopAsTheShopSellsThem) {
  const Upgrades& upgrades = GetParam();
  HeroStage t(upgrades.hero);
  for (const int item : upgrades.classItems) {
    t.hero().upgradeClassItem();
    EXPECT_EQ(t.game.stat(Stat::Bonus), item);
  }
}

// Two of each bought, saved as the shop saves, and the game started anew from the same save.
TEST_P(HeroUpgrades, SurviveARestartOfTheGameAndTouchNoOtherHero) {
  const Upgrades& upgrades = GetParam();
  HeroStage before(upgrades.hero);
  for (int i = 0; i < 2; ++i) {
    before.hero().upgradeWeapon();
    before.hero().upgradeClassItem();
  }
  before.game.saveGame();
  before.pass(1_frames);  // the file is written at the end of the tick
  const int weapon = upgrades.weaponStages[1];
  const int item = upgrades.classItems[1];
  EXPECT_EQ(before.saved(upgrades.keys + "Weapon"), weapon);
  EXPECT_EQ(before.saved(upgrades.keys + "Bonus"), item);
  for (const Upgrades& other : everyHero) {
    if (other.hero == upgrades.hero) continue;
    EXPECT_EQ(before.saved(other.keys + "Weapon"), 1) << other.keys;
    EXPECT_EQ(before.saved(other.keys + "Bonus"), other.hero == Hero::hero ? 0 : 1) << other.keys;
  }

  TestGame after;
  after.platform.disk.files = before.platform.disk.files;
  after.enterStage(2, upgrades.hero);
  EXPECT_EQ(after.game.stat(Stat::Weapon), weapon);
  EXPECT_EQ(after.game.stat(Stat::Bonus), item);
  if (!upgrades.weapons.empty()) {
    EXPECT_EQ(after.the<p_player>().weapon->sprite, upgrades.weapons[weapon - 1]);
  }
  if (upgrades.hero == Hero::hero) {
    EXPECT_EQ(after.game.count<p_armor>(), 2);  // helmet and shield
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHero, HeroUpgrades, testing::ValuesIn(everyHero), nameOf);

}  // namespace
}  // namespace drel
