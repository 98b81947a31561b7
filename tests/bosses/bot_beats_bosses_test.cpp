#include "stage/wave_tables.h"
#include "tests/bosses/boss_fight.h"

namespace drel {
namespace {

struct Pairing {
  int stage;
  Hero hero;
};

class EveryBossWithEveryHero : public testing::TestWithParam<Pairing> {};

// The game can be won: a player who only walks, strikes and jumps, with the gear that a new hero
// starts with, beats each boss before its time runs out. The test tops up the hero's health and
// does nothing else for him.
TEST_P(EveryBossWithEveryHero, FallsToTheBotWithinItsTimeLimit) {
  const auto [stage, hero] = GetParam();
  BossFight t(stage, hero);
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

std::vector<Pairing> everyPairing() {
  std::vector<Pairing> all;
  for (int stage = 1; stage <= stageCount; ++stage) {
    for (const Hero hero : {Hero::hero, Hero::ninja, Hero::mage, Hero::dragon}) {
      all.push_back({stage, hero});
    }
  }
  return all;
}

std::string nameOf(const testing::TestParamInfo<Pairing>& pairing) {
  constexpr const char* bosses[]{"SlimeKing", "GhostBoss", "SpiderBoss", "Imp",
                                 "Captain",   "CatLady",   "WhiteNinja", "DragonBoss"};
  constexpr const char* heroes[]{"Hero", "Ninja", "Mage", "Dragon"};
  return std::string(bosses[pairing.param.stage - 1]) + "ByThe" +
         heroes[static_cast<int>(pairing.param.hero) - 1];
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBossWithEveryHero, testing::ValuesIn(everyPairing()), nameOf);

}  // namespace
}  // namespace drel
