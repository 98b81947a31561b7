/*
 * Follows loot from the draw of its kind to its collection: the raised weights, the dispenser that
 * rolls or sprays pick-ups, their flight, rest and end, what they give the hero, and the boss
 * chest that sprays a long run of them. The Loot fixture sets a combo and places pick-ups on the
 * hero or out of reach, while DropCounter tells new pick-ups from those already seen. A Ref turns
 * empty when its pick-up goes, which is how the tests see that one was taken or ran out.
 */
#include <cmath>
#include <map>
#include <numeric>

#include "foes/loot/boss_chest.h"
#include "foes/loot/dispenser.h"
#include "foes/loot/pickup.h"
#include "foes/monsters/dashers.h"
#include "stage/heroes/hero.h"
#include "tests/player/stage_hero.h"

namespace drel {
namespace {

const PickupKind& kindNamed(std::string_view name) {
  // The name must be one in pickupKinds, for the result is dereferenced as found.
  return *std::ranges::find(pickupKinds, name, &PickupKind::name);
}

class Loot : public StageHero {
 public:
  using StageHero::StageHero;

  // Sets the kill combo, which the meter works out as it draws.
  void reachCombo(int combo) {
    // Ten kills make a level, so combo 3 means 30 kills. Call this before dropping anything on the
    // hero: the frame that it passes would already collect it.
    director().KoCount = 10 * combo;
    pass(1_frames);
  }
  Pickup& drop(std::string_view name, Vec2 at) { return game.spawn<Pickup>(at, kindNamed(name)); }
  // Somewhere the hero cannot reach.
  Vec2 aside() { return {hero().position.x + 600 * scale, floorY - 200 * scale}; }
};

TEST(LootCollected, TheComboRaisesWhatEachKindGives) {
  struct Case {
    const char* name;
    int combo;
    int coins;
    int points;
  };
  // One of coins and points is 0 in each row, which lets their sum stand for the number shown and
  // lets coins > 0 choose the sound. A gold coin gives 5 without a combo and 10 at combo 4.
  for (const auto& [name, combo, coins, points] : {
           Case{"obj_silver_coin", 1, 2, 0},
           Case{"obj_gold_coin", 4, 10, 0},
           Case{"obj_lootbag", 2, 15, 0},
           Case{"obj_lootchest", 3, 45, 0},
           Case{"obj_gem_1", 0, 0, 10},
           Case{"obj_gem_5", 3, 0, 360},
           Case{"obj_gem_4", 1, 0, 120},
       }) {
    SCOPED_TRACE(testing::Message() << name << " at combo " << combo);
    Loot t;
    t.reachCombo(combo);
    const int before = t.game.points;
    t.drop(name, t.hero().position);
    t.pass(1_frames);
    EXPECT_EQ(t.game.coins, coins);
    EXPECT_EQ(t.game.points - before, points);
    EXPECT_EQ(t.game.count<Pickup>(), 0);
    EXPECT_TRUE(t.shows("+ " + std::to_string(coins + points)));
    EXPECT_EQ(t.timesPlayed(coins > 0 ? snd_coin : snd_gem), 1);
  }
}

// A heap gathered at once counts in full but clinks once a kind, or the clinks would sum to a
// peak that distorts the mix; the next tick's coin is heard again.
TEST(LootCollected, AHeapGatheredAtOnceCountsWhollyAndClinksOnce) {
  Loot t;
  for (int i = 0; i < 12; ++i) {
    t.drop("obj_gold_coin", t.hero().position);
    t.drop("obj_gem_1", t.hero().position);
    t.drop("obj_gift", t.hero().position);
  }
  t.pass(1_frames);
  EXPECT_EQ(t.game.count<Pickup>(), 0);
  EXPECT_EQ(t.game.keys, 12);
  EXPECT_EQ(t.timesPlayed(snd_coin), 1);
  EXPECT_EQ(t.timesPlayed(snd_gem), 1);
  EXPECT_EQ(t.timesPlayed(snd_key), 1);
  t.drop("obj_gold_coin", t.hero().position);
  t.pass(1_frames);
  EXPECT_EQ(t.timesPlayed(snd_coin), 2);
}

TEST(LootCollected, APotionHealsItsRaisedAmountUpToTheMaximum) {
  struct Case {
    int combo;
    int health;
    int after;
  };
  // A potion heals 4 without a combo and 8 at combo 4: 2 becomes 6, 1 becomes 9, and 5 would
  // become 13 but stops at the maximum of 10.
  for (const auto& [combo, health, after] : {Case{0, 2, 6}, Case{4, 1, 9}, Case{4, 5, 10}}) {
    SCOPED_TRACE(testing::Message() << health << " at combo " << combo);
    Loot t;
    t.reachCombo(combo);
    t.game.health = health;
    t.drop("obj_potion", t.hero().position);
    t.pass(1_frames);
    EXPECT_EQ(t.game.health, after);
    EXPECT_TRUE(t.shows(t.text("health")));
  }
}

TEST(LootCollected, AGiftGivesOneKeyAtEveryCombo) {
  for (int combo = 0; combo <= 4; ++combo) {
    SCOPED_TRACE(combo);
    Loot t;
    t.reachCombo(combo);
    t.drop("obj_gift", t.hero().position);
    t.pass(1_frames);
    EXPECT_EQ(t.game.keys, 1);
    EXPECT_TRUE(t.shows("+1 " + t.text("key")));
    EXPECT_EQ(t.timesLogged("Collected Key in Gameplay"), 1);
    EXPECT_EQ(t.timesPlayed(snd_key), 1);
  }
}

TEST(LootCollected, TheAmuletDefeatsEveryFoeWithItsRewardAndTheBearProtects) {
  Loot t;
  for (int i = 0; i < 3; ++i) t.foeComing<m_orc>((300 + 100 * i) * scale);
  const int xp = t.game.xp;
  t.drop("obj_amulet", t.hero().position);
  t.pass(1_frames);
  EXPECT_EQ(t.director().KoCount, 3);
  EXPECT_GT(t.game.xp, xp);
  for (const p_bads& foe : t.game.all<p_bads>()) EXPECT_TRUE(foe.dying());

  t.drop("obj_bear", t.hero().position);
  t.pass(1_frames);
  EXPECT_TRUE(t.hero().invuln);
}

TEST(LootLifetime, EndsUntouchedButStandsStillThroughAPauseWhileTheTouchStillTakes) {
  Loot t;
  Ref<Pickup> coin = t.drop("obj_gold_coin", t.aside());
  // The life is exactly four seconds: the coin is still there one frame before the end and gone
  // with the next.
  t.pass(4_s - 1_frames);
  ASSERT_TRUE(coin);
  t.pass(1_frames);
  EXPECT_FALSE(coin);

  coin = t.drop("obj_gold_coin", t.aside());
  t.pass(2_s);
  t.game.pause = true;
  // With two of its four seconds used, ten more would end the coin many times over if its clock
  // ran. The touch afterwards comes while the game is still paused.
  t.pass(10_s);
  ASSERT_TRUE(coin);
  coin->position = t.hero().position;
  t.pass(1_frames);
  EXPECT_FALSE(coin);
  EXPECT_EQ(t.game.coins, 5);
}

TEST(LootMotion, BouncesOffTheSectionWallsBackIntoTheSection) {
  Loot t;
  t.hero().position.x = sectionWidth / 2;
  for (const double wall : {0.0, sectionWidth}) {
    SCOPED_TRACE(wall);
    // Turns both walls into one case: 1 at the left wall and -1 at the right, so distances
    // multiplied by it count into the section. The coin starts 48 scaled units inside, moves
    // toward the wall and must end farther in than it began.
    const double inward = wall == 0 ? 1 : -1;
    Ref<Pickup> coin =
        t.drop("obj_silver_coin", {wall + inward * 48 * scale, floorY - 200 * scale});
    coin->velocity.x = -inward * 4;
    t.pass(2_s);
    ASSERT_TRUE(coin);
    EXPECT_GT(inward * (coin->position.x - wall), 48 * scale);
    EXPECT_EQ(coin->box().bottom, floorY);
  }
}

TEST(LootMotion, RestsStillOnTheFloorWithoutJitter) {
  Loot t;
  Ref<Pickup> gem = t.drop("obj_gem_3", t.aside());
  t.pass(2_s);
  ASSERT_TRUE(gem);
  const Vec2 rest = gem->position;
  for (int frame = 0; frame < 20; ++frame) {
    t.pass(1_frames);
    EXPECT_EQ(gem->position, rest);
    EXPECT_EQ(gem->box().bottom, floorY);
  }
}

TEST(LootReach, AFoeStruckAsItComesThroughAWallLeavesItsLootWithinTheHerosReach) {
  {
    // A hero who hugs the wall strikes a foe that is still coming through it.
    Loot t;
    t.hero().turnAround();
    t.hero().position.x = 36 * scale;
    Ref<p_bads> orc = t.game.spawn<m_orc>({-160 * scale, floorY - 120 * scale});
    orc->turnAround();
    const double h = orc->h;
    ASSERT_TRUE(t.passUntil([&] { return orc->h < h; }, 5_s));
    // The blow landed with the orc still more than 16 scaled units outside the section; the second
    // part starts a drop from out there.
    EXPECT_LT(orc->position.x, -16 * scale);
  }
  for (const int side : {-1, 1}) {
    SCOPED_TRACE(side);
    Loot t;
    t.hero().position.x = sectionWidth / 2;
    // Where a foe falls that a hero who hugs the wall strikes as it comes in.
    const double beyond = side < 0 ? -80 * scale : sectionWidth + 80 * scale;
    // Only index 10 has a weight, so the draw is certain and the<Pickup>() finds this coin. It
    // starts 80 scaled units outside a wall and must end with its whole box at least 16 inside.
    t.the<obj_lootboss>().rollDrop({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
                                   {beyond, floorY - 48 * scale});
    Ref<Pickup> coin = t.the<Pickup>();
    t.pass(2_s);
    ASSERT_TRUE(coin);
    EXPECT_GE(coin->box().left, 16 * scale);
    EXPECT_LE(coin->box().right, sectionWidth - 16 * scale);
  }
}

// Counts the pick-ups that appear, tick by tick.
class DropCounter {
 public:
  explicit DropCounter(Game& game) : game_(game) {}

  // The new ones since the last look.
  std::vector<Pickup*> look() {
    // Compares each pick-up's address with the Refs kept so far. As a Ref empties when its pick-up
    // goes, a later one at the same address still counts as new. The order is that of
    // all<Pickup>(), and the pointers hold only while the pick-ups live.
    std::vector<Pickup*> fresh;
    for (Pickup& drop : game_.all<Pickup>()) {
      if (std::ranges::none_of(seen_, [&](const Ref<Pickup>& old) { return old.get() == &drop; })) {
        seen_.emplace_back(drop);
        fresh.push_back(&drop);
      }
    }
    return fresh;
  }

 private:
  Game& game_;
  std::vector<Ref<Pickup>> seen_;
};

TEST(DropWeights, LuckTheFixedRaiseAndTheComboRaiseTheirOutcomes) {
  constexpr DropWeights slime{4, 0, 0, 1, 1, 1, 2, 3, 4, 5, 5, 10, 2, 5, 44};
  constexpr DropWeights gargoyle{5, 0, 1, 1, 1, 1, 2, 3, 5, 6, 10, 15, 5, 5, 60};
  constexpr DropWeights minion{5, 0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 10, 2, 3, 40};
  struct Case {
    const DropWeights& row;
    int luck;
    int combo;
    std::array<int, 7> raised;  // i3, i4, i5, i11, i12, i13, i14
    int total;
  };
  // The names in raised count from one, so i3 is odds[2]. Luck 1 without a combo makes the last
  // four of them two and a half times as heavy, halves rounded up: slime's 5, 10, 2, 5 become 13,
  // 25, 5, 13. Its raised weights sum to 58 and the others to 63, which makes 121. A weight of 0
  // stays 0, and for slime luck 0 gives the same as luck 1.
  for (const Case& c : {
           Case{slime, 1, 0, {0, 1, 1, 13, 25, 5, 13}, 121},
           Case{gargoyle, 1, 0, {3, 1, 1, 25, 38, 13, 13}, 176},
           Case{gargoyle, 3, 2, {8, 3, 3, 45, 68, 23, 23}, 255},
           Case{minion, 6, 4, {0, 0, 0, 40, 76, 16, 26}, 218},
           Case{slime, 0, 0, {0, 1, 1, 13, 25, 5, 13}, 121},
       }) {
    SCOPED_TRACE(testing::Message() << "luck " << c.luck << ", combo " << c.combo);
    const DropWeights odds = raisedWeights(c.row, c.luck, c.combo);
    EXPECT_EQ((std::array{odds[2], odds[3], odds[4], odds[10], odds[11], odds[12], odds[13]}),
              c.raised);
    EXPECT_EQ(std::reduce(odds.begin(), odds.end()), c.total);
    for (const int unraised : {0, 1, 5, 6, 7, 8, 9, 14}) EXPECT_EQ(odds[unraised], c.row[unraised]);
  }
}

TEST(DropWeights, OutcomesComeAsOftenAsTheirWeightsAndThoseWeighingNothingNever) {
  Loot t;
  t.hero().position.x = 2 * sectionWidth;  // takes nothing
  obj_lootboss& dispenser = t.the<obj_lootboss>();
  DropCounter drops(t.game);
  std::map<std::string_view, int> made;
  // The raised weights of this row sum to 121, so each outcome is expected 40 times its raised
  // weight.
  constexpr int draws = 121 * 40;
  for (int i = 0; i < draws; ++i) {
    dispenser.rollDrop({4, 0, 0, 1, 1, 1, 2, 3, 4, 5, 5, 10, 2, 5, 44}, t.aside());
    for (const Pickup* drop : drops.look()) ++made[drop->kind.name];
    t.game.destroyAll<Pickup>();
  }
  EXPECT_EQ(made["obj_gift"], 0);
  EXPECT_EQ(made["obj_toast"], 0);
  int dropped = 0;
  for (const auto& [name, count] : made) dropped += count;
  // Nothing 44 times in 121; the silver coin 25 times.
  EXPECT_NEAR(draws - dropped, 44 * 40, 4 * std::sqrt(draws * 44.0 / 121 * 77 / 121));
  // The tolerance is four standard deviations of a binomial count, the root of draws * p * (1 -
  // p). For the coin p is 25/121, which allows 1000 give or take about 113.
  EXPECT_NEAR(made["obj_silver_coin"], 25 * 40, 4 * std::sqrt(draws * 25.0 / 121 * 96 / 121));

  for (int i = 0; i < 200; ++i) dispenser.rollDrop({}, t.aside());
  EXPECT_TRUE(drops.look().empty());
}

TEST(Fountain, ItsDropsFlyHighAndCannotBeTakenUntilTheyRestAsDoTheFoesDropsMeanwhile) {
  Loot t;
  obj_lootboss& dispenser = t.the<obj_lootboss>();
  DropCounter drops(t.game);
  constexpr DropWeights coins{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  // The fountain runs from the first sprayDrop until one with lastDrop true. In between, what
  // rollDrop makes cannot be caught in flight either.
  dispenser.sprayDrop(coins, t.hero().position, /*lastDrop=*/false);
  dispenser.rollDrop(coins, t.hero().position);  // a foe's, during the fountain
  const auto flying = drops.look();
  ASSERT_EQ(flying.size(), 2);
  for (const Pickup* drop : flying) {
    EXPECT_FALSE(drop->canBeCaught);
    // Up is negative, so both drops start upward at 38 to 55 and sideways at 4 to 9, to either
    // side.
    EXPECT_GE(drop->velocity.y, -55);
    EXPECT_LE(drop->velocity.y, -38);
    EXPECT_GE(std::abs(drop->velocity.x), 4);
    EXPECT_LE(std::abs(drop->velocity.x), 9);
  }
  t.pass(1_frames);
  EXPECT_EQ(t.game.coins, 0);  // touched in flight
  dispenser.sprayDrop(coins, t.hero().position, /*lastDrop=*/true);
  dispenser.rollDrop(coins, t.aside());
  const auto after = drops.look();
  ASSERT_EQ(after.size(), 2);
  EXPECT_FALSE(after[0]->canBeCaught);
  EXPECT_TRUE(after[1]->canBeCaught);

  // The coin dropped aside is left out, so three coins of 5 make the 15 at the end.
  std::vector<Ref<Pickup>> fountain{Ref(*flying[0]), Ref(*flying[1]), Ref(*after[0])};
  t.hero().position.x = 2 * sectionWidth;  // out of the way while they fall
  ASSERT_TRUE(t.passUntil(
      [&] {
        return std::ranges::all_of(fountain, [](auto& drop) { return !drop || drop->canBeCaught; });
      },
      3_s));
  for (const Ref<Pickup>& drop : fountain) {
    if (!drop) continue;  // taken with one beside it
    t.hero().position.x = drop->position.x;
    t.pass(1_frames);
    EXPECT_FALSE(drop);
  }
  EXPECT_EQ(t.game.coins, 15);
}

TEST(BossChest, OpensAtRestOnTheHerosTouchSpraysFortyFiveDropsAndTheWalkOffFollowsInFourSeconds) {
  Loot t;
  const double x = t.hero().position.x + 300 * scale;
  t.hero().position.x = x;  // under its fall
  Ref<obj_bosschest> chest = t.game.spawn<obj_bosschest>({x, -128 * scale});
  ASSERT_TRUE(t.passUntil(
      [&] {
        // Checked on every look, since the hero stands under the chest all through its fall and an
        // early opening would otherwise go unseen.
        EXPECT_TRUE(chest->isClosed || chest->canBeCaught) << "opened in the air";
        return chest->canBeCaught;
      },
      5_s));
  EXPECT_EQ(t.timesPlayed(snd_impact), 1);
  EXPECT_EQ(chest->box().bottom, floorY);
  t.pass(1_frames);
  EXPECT_FALSE(chest->isClosed);
  EXPECT_EQ(t.timesPlayed(snd_chest_open), 1);
  t.hero().position.x = x + 600 * scale;  // out of the drops' way

  DropCounter drops(t.game);
  std::vector<int> dropTicks;
  for (int tick = 0; tick < (10_s).whole(); ++tick) {
    t.pass(1_frames);
    for (const Pickup* drop : drops.look()) {
      dropTicks.push_back(tick);
      EXPECT_NE(drop->kind.t, PickupKind::heal);
      EXPECT_NE(drop->kind.t, PickupKind::bear);
      EXPECT_NE(drop->kind.t, PickupKind::amulet);
    }
    // Nothing in this loop moves the hero, so a change of x is the first step of the walk-off, and
    // stopping at once leaves him exactly 6 scaled units on.
    if (t.hero().position.x > x + 600 * scale) break;
  }
  ASSERT_EQ(dropTicks.size(), 45);
  // A drop comes every third tick, so the 45 of them span 44 * 3 = 132 ticks.
  for (std::size_t i = 1; i < dropTicks.size(); ++i) EXPECT_EQ(dropTicks[i] - dropTicks[i - 1], 3);
  ASSERT_TRUE(chest);
  EXPECT_EQ(t.hero().position.x, x + 600 * scale + 6 * scale);
  EXPECT_EQ(t.timesPlayed(snd_chest_open), 1);
}

TEST(BossChest, InTheArenaSpraysThirtyDropsAndFadesAwayInTwentyFrames) {
  TestGame t;
  t.enterArena();
  t.wait(1_s);
  p_player& hero = t.the<p_player>();
  Ref<obj_bosschest> chest = t.game.spawn<obj_bosschest>({hero.position.x, -128 * scale});
  ASSERT_TRUE(t.waitUntil([&] { return chest && !chest->isClosed; }, 5_s));
  hero.position.x += 400 * scale;
  hero.canhit = false;
  hero.becomeInvulnerable();

  DropCounter drops(t.game);
  int made = 0;
  int lastDrop = 0;
  for (int tick = 0; chest && tick < (10_s).whole(); ++tick) {
    t.tick();
    if (!drops.look().empty()) {
      // Counts ticks that bring a drop, not drops, so two in one tick would leave the total short.
      ++made;
      lastDrop = tick;
    }
    if (!chest) {
      EXPECT_EQ(tick - lastDrop, 19);  // twenty frames of fading, the first with the last drop
    }
  }
  EXPECT_EQ(made, 30);
  EXPECT_FALSE(chest);
}

}  // namespace
}  // namespace drel
