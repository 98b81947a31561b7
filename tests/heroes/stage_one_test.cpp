#include "framework/ui/button.h"
#include "stage/heroes/dragon.h"
#include "stage/heroes/hero.h"
#include "stage/heroes/mage.h"
#include "stage/heroes/ninja.h"
#include "stage/level_controller.h"
#include "stage/stage_controllers.h"
#include "stage/windows/how_to_play.h"
#include "tests/test_game.h"
#include "tools/driver/bot.h"

namespace drel {
namespace {

struct Playthrough {
  Hero hero;
  std::string keys;  // the prefix of the hero's keys in the save
  bool rampage;
};

const Playthrough everyHero[] = {
    {Hero::hero, "Hero", false},
    {Hero::ninja, "Ninja", false},
    {Hero::mage, "Mage", false},
    {Hero::dragon, "Dragon", true},
};

std::string nameOf(const testing::TestParamInfo<Playthrough>& run) { return run.param.keys; }

bool isOfHero(Game& game, Hero hero) {
  switch (hero) {
    case Hero::hero:
      return game.find<obj_hero>() != nullptr;
    case Hero::ninja:
      return game.find<obj_ninja>() != nullptr;
    case Hero::mage:
      return game.find<obj_mage>() != nullptr;
    case Hero::dragon:
      return game.find<obj_dragon>() != nullptr;
  }
  return false;
}

class StageOneByEachHero : public testing::TestWithParam<Playthrough> {};

// The bot plays with the keys alone, each hero in its own way; the test only tops up the hero's
// health as it runs low.
TEST_P(StageOneByEachHero, TheBotClearsItAndTheGoldGoesToThatHeroAlone) {
  const Playthrough& run = GetParam();
  TestGame t;
  t.enterStage(1, run.hero);
  ASSERT_TRUE(isOfHero(t.game, run.hero));
  EXPECT_EQ(t.game.find<obj_rampage_controller>() != nullptr, run.rampage);
  if (run.rampage) {
    EXPECT_EQ(t.logged("Load Rampage"), (AnalyticsEvent::Values{{"Level", 1}}));
  } else {
    EXPECT_EQ(t.logged("Load Quest"),
              (AnalyticsEvent::Values{{"Level", 1}, {"Character", static_cast<int>(run.hero)}}));
  }

  // The how-to-play card comes first, and the player clicks it away.
  t.click<btn_pop_back>();
  ASSERT_TRUE(t.waitUntil([&] { return t.game.find<objHowToPlay>() == nullptr; }, 2_s));

  Bot bot(t);
  int sectionsSeen = 0;
  ASSERT_TRUE(bot.playUntil(
      [&] {
        if (t.game.health < 4) t.game.health = t.the<p_player>().maxhealth;
        sectionsSeen = std::max(sectionsSeen, t.the<p_level_controller>().stage);
        return t.game.level == 2;
      },
      400_s));
  EXPECT_EQ(sectionsSeen, 3);
  EXPECT_EQ(t.saved("Lockstage2"), 0);
  ASSERT_TRUE(bot.playUntil([&] { return !t.the<p_player>().visible; }, 60_s));
  EXPECT_FALSE(t.game.gameover);

  t.game.saveGame();
  t.tick();
  EXPECT_GT(t.game.coins, 0);
  EXPECT_EQ(t.saved(run.keys + "Coins"), t.game.coins);
  for (const Playthrough& other : everyHero) {
    if (other.hero != run.hero) {
      EXPECT_EQ(t.saved(other.keys + "Coins"), 0) << other.keys;
    }
  }
  // A rampage reaches its record with its first section.
  EXPECT_EQ(t.saved("Lock_A_10"), run.rampage ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryHero, StageOneByEachHero, testing::ValuesIn(everyHero), nameOf);

}  // namespace
}  // namespace drel
