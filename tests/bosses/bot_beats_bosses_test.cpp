#include "stage/wave_tables.h"
#include "tests/bosses/boss_fight.h"

namespace drel {
namespace {

struct Pairing {
  int stage;
  Hero hero;
  std::uint64_t seed;
};

class EveryBossWithEveryHero : public testing::TestWithParam<Pairing> {};

// The game can be won: a player who only walks, strikes and jumps, with the gear that a new hero
// starts with, beats each boss before its time runs out. The test tops up the hero's health and
// does nothing else for him.
TEST_P(EveryBossWithEveryHero, FallsToTheBotWithinItsTimeLimit) {
  const auto [stage, hero, seed] = GetParam();
  BossFight t(stage, hero, seed);
  ASSERT_TRUE(t.reachBoss());
  Ref<p_bads> boss = *t.boss();

  const bool over = t.playUntil([&] { return !boss || boss->dying() || t.game.gameover; },
                                stagePlan(stage).TTB - 1_frames);
  ASSERT_TRUE(over) << "the boss still stands when its time is up";
  EXPECT_FALSE(t.game.gameover);
  ASSERT_TRUE(boss);
  EXPECT_LE(boss->h, 0) << "it fell to a blow, not to the amulet";
  const int nextStage = stage % stageCount + 1;
  EXPECT_TRUE(t.playUntil([&] { return t.game.level == nextStage; }, 5_s));
}

// Each fight on several seeds, so that a pair that wins only by luck shows.
constexpr std::uint64_t seeds = 8;

std::vector<Pairing> everyPairing() {
  std::vector<Pairing> all;
  for (int stage = 1; stage <= stageCount; ++stage) {
    for (const Hero hero : {Hero::hero, Hero::ninja, Hero::mage, Hero::dragon}) {
      for (std::uint64_t seed = 1; seed <= seeds; ++seed) all.push_back({stage, hero, seed});
    }
  }
  return all;
}

// As in "GhostBossByTheDragonOnSeed2", the name of the case and what a failure prints.
std::string fightName(const Pairing& pairing) {
  constexpr const char* bosses[]{"SlimeKing", "GhostBoss", "SpiderBoss", "Imp",
                                 "Captain",   "CatLady",   "WhiteNinja", "DragonBoss"};
  constexpr const char* heroes[]{"Hero", "Ninja", "Mage", "Dragon"};
  return std::string(bosses[pairing.stage - 1]) + "ByThe" +
         heroes[static_cast<int>(pairing.hero) - 1] + "OnSeed" + std::to_string(pairing.seed);
}
std::string nameOf(const testing::TestParamInfo<Pairing>& pairing) {
  return fightName(pairing.param);
}
void PrintTo(const Pairing& pairing, std::ostream* out) { *out << fightName(pairing); }

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBossWithEveryHero, testing::ValuesIn(everyPairing()), nameOf);

}  // namespace
}  // namespace drel
