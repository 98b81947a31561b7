/*
 * Checks how the swordsman's sword and armour change as they are upgraded, and how armour takes
 * hits for him. Each test builds a stage from save keys such as "HeroWeapon=3", acts through the
 * hero or the fixture's hit() and kill(), then compares the live instances with what the save
 * holds. Both sides matter, since an upgrade has to change the two together.
 */
#include "stage/heroes/hero.h"
#include "tests/player/stage_hero.h"

namespace drel {
namespace {

class Swordsman : public StageHero {
 public:
  using StageHero::StageHero;

  // Hides the base accessor to give the derived type. The cast is unchecked, so the fixture must
  // be built with Hero::hero, its default.
  obj_hero& hero() { return static_cast<obj_hero&>(StageHero::hero()); }
  int stored(Stat stat) { return game.save.scp_readOption(heroOption(Hero::hero, stat)); }
  std::vector<int> armour() {
    std::vector<int> left;
    // What a piece can still absorb, which falls as it is hit. The list is sorted so that no test
    // depends on the order of the instances.
    for (const p_armor& piece : game.all<p_armor>()) left.push_back(piece.damage);
    std::ranges::sort(left);
    return left;
  }
};

TEST(SwordsmanSword, EachStageStandsAtItsPlaceAtOnceOnTheSideHeFaces) {
  struct Case {
    int from;
    int to;
    const Sprite* sword;
    double ahead;  // how far ahead of the hero the sword stands, in room units
  };
  // Past the last sword the cycle returns to 2, not to 1.
  for (const auto& [from, to, sword, ahead] : {
           Case{1, 2, &spr_hero_sword2, 36},
           Case{2, 3, &spr_hero_sword3, 32},
           Case{3, 4, &spr_hero_sword4, 48},
           Case{4, 5, &spr_hero_sword5, 32},
           Case{5, 2, &spr_hero_sword2, 36},
       }) {
    for (const int face : {1, -1}) {
      SCOPED_TRACE(testing::Message() << from << " facing " << face);
      Swordsman t("HeroWeapon=" + std::to_string(from));
      if (face < 0) t.hero().turnAround();
      t.hero().upgradeWeapon();
      EXPECT_EQ(t.stored(Stat::Weapon), to);
      EXPECT_EQ(t.game.count<p_weapon>(), 1);
      const p_weapon& held = *t.hero().weapon;
      EXPECT_EQ(held.sprite, sword);
      // Only the x offset mirrors: from 1 to 2 it is 36 facing right and -36 facing left, with y
      // 52 both times.
      EXPECT_EQ(held.position, (t.hero().position + Vec2{face * ahead, 52}));
      EXPECT_EQ(held.look.scale.x > 0, face > 0);
    }
  }
}

TEST(SwordsmanArmour, TheShopSellsTheLayoutsInTurnAndTheLastOneRepairs) {
  Swordsman t;
  struct Step {
    int bonus;
    std::vector<int> pieces;
  };
  // The steps share one hero, so their order counts; the shop passes over 2 and 3.
  for (const auto& [bonus, pieces] : {Step{1, {16}}, Step{4, {16, 16}}, Step{5, {16, 24}}}) {
    t.hero().upgradeClassItem();
    EXPECT_EQ(t.stored(Stat::Bonus), bonus);
    EXPECT_EQ(t.armour(), pieces);
  }
  t.hit(6);
  t.hit(4);
  // Both hits fell on the larger piece, 24 - 6 - 4 = 14, and the 16 is untouched.
  EXPECT_EQ(t.armour(), (std::vector{14, 16}));
  t.hero().upgradeClassItem();
  EXPECT_EQ(t.stored(Stat::Bonus), 5);
  EXPECT_EQ(t.armour(), (std::vector{16, 24}));
  EXPECT_EQ(t.hero().av(), 40);
}

TEST(SwordsmanArmour, LayoutsTheShopNeverStoresStayAndOnesThatNameNoneGiveNone) {
  struct Case {
    int bonus;
    std::vector<int> pieces;
  };
  // 2 and 3 are layouts with armour of their own, while 6 and 99 give no pieces. The upgrade must
  // leave all four as they were.
  for (const auto& [bonus, pieces] : {Case{2, {16}}, Case{3, {24}}, Case{6, {}}, Case{99, {}}}) {
    SCOPED_TRACE(bonus);
    Swordsman t("HeroBonus=" + std::to_string(bonus));
    EXPECT_EQ(t.armour(), pieces);
    t.hero().upgradeClassItem();
    EXPECT_EQ(t.stored(Stat::Bonus), bonus);
    EXPECT_EQ(t.armour(), pieces);
  }
}

TEST(SwordsmanArmour, AnAbsorbedHitKeepsTheComboAndOneThatHurtsBanksIt) {
  Swordsman t("HeroBonus=1");
  t.director().KoCount = 12;
  t.hit(2);
  t.pass(1_frames);
  EXPECT_EQ(t.director().KoCount, 12);
  EXPECT_EQ(t.game.combo, 1);
  EXPECT_EQ(t.hero().animation, Animation::idle);
  EXPECT_EQ(t.timesPlayed(snd_hit), 1);
  EXPECT_EQ(t.timesPlayed(snd_player_hurt), 0);

  t.hit(14);  // breaks the helmet, and takes the whole hit with it
  // The pieces are gone after 16 - 2 - 14 = 0, so this hit reaches him: the 12 in KoCount moves to
  // KoTotal and the combo drops to 0.
  t.hit(2);
  t.pass(1_frames);
  EXPECT_EQ(t.director().KoCount, 0);
  EXPECT_EQ(t.director().KoTotal, 12);
  EXPECT_EQ(t.game.combo, 0);
  EXPECT_EQ(t.hero().animation, Animation::hit);
  EXPECT_EQ(t.timesPlayed(snd_armor_break), 1);
}

TEST(SwordsmanArmour, TheTimeLimitKillsThroughArmourAndLeavesItWhole) {
  Swordsman t("HeroBonus=5");
  // kill() empties his health and then deals a hit of 0 damage, so there is nothing for the armour
  // to absorb.
  t.kill();
  EXPECT_TRUE(t.hero().isPlayingDeath);
  EXPECT_EQ(t.timesPlayed(snd_armor_break), 0);
  EXPECT_EQ(t.stored(Stat::Bonus), 5);
}

}  // namespace
}  // namespace drel
