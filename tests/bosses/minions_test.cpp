/*
 * Puts the captain's bombs and the cat lady's cats against the hero and checks what each costs him
 * and what becomes of it. The single bombs and cats are spawned by hand on or near a hero who has
 * been brought into the section, and a tick lets them touch. The cases with a boss let it send its
 * own, and those for the cat lady remove each cat as it appears, so that it is counted once and
 * never reaches the hero.
 */
#include "foes/bosses/boss_shots.h"
#include "foes/bosses/cats.h"
#include "foes/bosses/pirate_captain.h"
#include "foes/fire/enemy_fire.h"
#include "stage/heroes/spells.h"
#include "tests/bosses/boss_fight.h"

namespace drel {
namespace {

// The hero in the middle of the section, standing on the floor.
void bringHeroIn(BossYard& t) {
  // BossYard leaves him beyond the left wall, away from the fight.
  t.hero().position.x = sectionWidth / 2;
  t.tick();
}

// Just behind the hero, out of his sword's reach.
Vec2 behindHero(BossYard& t) { return t.hero().position - scaled(16, 0); }

TEST(PirateBomb, StaggersTheHeroWithoutHurtingHimAndBurstsIntoAFlame) {
  // Both runs end with canhit false: an open hero is staggered by the bomb, a closed one stays
  // closed, and the bomb bursts on him all the same.
  for (const bool heroOpen : {true, false}) {
    BossYard t;
    bringHeroIn(t);
    t.hero().canhit = heroOpen;
    const int health = t.game.health;
    Ref<vfx_pirate_bomb> bomb = t.game.spawn<vfx_pirate_bomb>(t.hero().position, t.hero(), 1, 8);
    t.tick();
    EXPECT_FALSE(bomb);
    EXPECT_EQ(t.game.health, health);
    EXPECT_FALSE(t.hero().canhit) << "he reels, or was reeling";
    EXPECT_EQ(t.game.count<vfx_burning_bad>(), 1);
  }
}

TEST(PirateBomb, IsThrownWhenAPauseEndsThatHeldItAndAllBurnWhenTheCaptainFalls) {
  BossYard t;
  p_bads& captain = t.bring(5);
  ASSERT_TRUE(t.runUntil([&] { return t.game.find<vfx_pirate_bomb>() != nullptr; }, 10_s));
  Ref<vfx_pirate_bomb> bomb = *t.game.find<vfx_pirate_bomb>();
  t.game.pause = true;
  t.wait(3_s);
  EXPECT_EQ(bomb->position, captain.position) << "held in his hand";
  t.game.pause = false;
  ASSERT_TRUE(t.runUntil([&] { return bomb->position != captain.position; }, 2_s)) << "thrown";

  // Counted just before his death: 2 flames and 3 bombs would have to leave at least 5 flames, one
  // for each bomb and the old ones still burning.
  const int flames = t.game.count<vfx_burning_bad>();
  const int bombs = t.game.count<vfx_pirate_bomb>();
  captain.killWithReward();
  ASSERT_TRUE(t.runUntil([&] { return t.game.find<obj_pirate_captain>() == nullptr; }, 5_s));
  EXPECT_EQ(t.game.count<vfx_pirate_bomb>(), 0);
  EXPECT_GE(t.game.count<vfx_burning_bad>(), flames + bombs);
}

// Each cat's touch: what it costs the hero, and whether the cat runs on.
struct CatTouch {
  // A plain function pointer, so that one table can hold cats of different classes. makeCat
  // returns each of them as its base.
  p_cats& (*make)(Game&, Vec2);
  int hurt;
  bool staysAfter;
};

template <class Cat>
p_cats& makeCat(Game& game, Vec2 at) {
  return game.spawn<Cat>(at);
}

class CatLadyCatTouch : public testing::TestWithParam<CatTouch> {};

TEST_P(CatLadyCatTouch, HurtsTheHeroByItsTouch) {
  BossYard t;
  bringHeroIn(t);
  const int health = t.game.health;
  Ref<p_cats> cat = GetParam().make(t.game, behindHero(t));
  t.tick();
  EXPECT_EQ(t.game.health, health - GetParam().hurt);
  EXPECT_EQ(static_cast<bool>(cat), GetParam().staysAfter);
}

INSTANTIATE_TEST_SUITE_P(Cats, CatLadyCatTouch,
                         testing::Values(CatTouch{makeCat<obj_catlady_cat_1>, 1, false},
                                         CatTouch{makeCat<obj_catlady_cat_2>, 2, true},
                                         CatTouch{makeCat<obj_catlady_cat_3>, 0, true}));

TEST(CatLadyCat, TheStickyOneBitesTwoSecondsLaterAndBurstsAlsoWhenItCannotHurt) {
  for (const bool heroOpen : {true, false}) {
    BossYard t;
    bringHeroIn(t);
    Ref<p_cats> cat = t.game.spawn<obj_catlady_cat_3>(behindHero(t));
    t.tick();
    const int health = t.game.health;
    t.hero().position.x += 100 * scale;  // it clings and follows
    // One tick has passed since the touch, so the cat must still cling one frame short of 2 s. The
    // two ticks below carry it past the bite.
    t.wait(2_s - 2_frames);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->position.x, t.hero().position.x);
    // Set only now, so that in both runs the cat took hold of an open hero and the bite alone
    // meets a closed one.
    t.hero().canhit = heroOpen;
    t.tick(2);
    EXPECT_FALSE(cat);
    EXPECT_EQ(t.game.health, health - (heroOpen ? 1 : 0));
  }
}

TEST(CatLadyCat, FallsOnlyToTheHeldWeapon) {
  BossYard t;
  bringHeroIn(t);
  // As y grows downwards, this lies 200 times scale below the weapon, where the fireball meets the
  // cat without it.
  const Vec2 front = t.hero().weapon->box().centre() + scaled(0, 200);  // out of his reach
  Ref<p_cats> cat = t.game.spawn<obj_catlady_cat_2>(front);
  t.game.spawn<vfx_fireball>(front, 1);
  t.tick();
  ASSERT_TRUE(cat) << "a fireball passes through it";
  cat->position = t.hero().weapon->box().centre();
  t.tick();
  EXPECT_FALSE(cat);
}

// While the hero lies dead her throws bring no cats, and her own timers go on: the cats that come
// are the pairs and the dashers alone.
TEST(CatLady, SendsOnePairOfWalkersInHerFirstPhaseAndMoreInTheLaterOnes) {
  BossYard t;
  // Not bring(), so that the 450 frames to the first pair are counted from her spawning.
  p_bads& lady = spawnBoss(t.game, 6, sectionWidth);
  t.game.gameover = true;
  // The walkers of the next pair or pairs, taken off as they come.
  const auto nextWalkers = [&](Frames within) {
    int walkers = 0;
    const auto count = [&] {
      for (obj_catlady_cat_1& cat : t.game.all<obj_catlady_cat_1>()) {
        cat.destroy();
        ++walkers;
      }
      return walkers > 0;
    };
    // The total never falls back, so once a walker has come the second run lasts its full second
    // and gathers the others.
    if (t.runUntil(count, within)) t.runUntil([&] { return !count(); }, 1_s);
    return walkers;
  };
  EXPECT_EQ(nextWalkers(450_frames + 1_frames), 2);
  EXPECT_EQ(nextWalkers(20_s), 0) << "one pair alone in her first phase";
  // Her second phase begins at the eighth blow of 2.
  for (int blow = 0; blow < 8; ++blow) t.hit(lady);
  EXPECT_EQ(nextWalkers(450_frames * 2 + 1_s), 4) << "two pairs in her second";
}

// The blow that opens a phase still sends the number of the phase before: blow 8 opens the second
// yet sends 1, blow 9 sends 2, blow 16 still 2 and blow 17 sends 3.
TEST(CatLady, SendsOneDasherForEachPhaseAfterEveryBlow) {
  BossYard t;
  p_bads& lady = t.bring(6);
  t.game.gameover = true;
  std::vector<int> dashers;
  for (int blow = 1; blow <= 17; ++blow) {
    t.hit(lady);
    int brought = 0;
    t.runUntil(
        [&] {
          for (obj_catlady_cat_2& cat : t.game.all<obj_catlady_cat_2>()) {
            cat.destroy();
            ++brought;
          }
          return false;
        },
        1.5_s);
    if (blow == 1 || blow == 8 || blow == 9 || blow == 16 || blow == 17) dashers.push_back(brought);
  }
  EXPECT_EQ(dashers, (std::vector<int>{1, 1, 2, 2, 3}));
}

}  // namespace
}  // namespace drel
