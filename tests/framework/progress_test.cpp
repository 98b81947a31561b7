/*
 * Checks how a hero's progress moves between the live fields of `game` and the save file: the gold
 * lost at death, the hero that a mode demands, the high scores and the limits of the counters.
 * Town starts from chosen file contents in a room where only the test asks for saves. Its `save`
 * ticks after asking, and without that tick the file would still show the old values.
 */
#include "framework/progress.h"

#include "framework/notice.h"
#include "framework/records.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// Each hero's gold tells whose progress is live.
constexpr std::string_view eachHerosGold =
    "HeroCoins=1\nNinjaCoins=2\nMageCoins=3\nDragonCoins=4\n";

// A game in the town, where nothing else saves.
class Town : public TestGame {
 public:
  // Keys passed in replace the default four lines, so a hero who is not named in them has 0 gold.
  explicit Town(std::string_view gameKeys = eachHerosGold) : TestGame(gameKeys) {
    enter(Room::rm_town_hd);
  }
  void save() {
    game.saveGame();
    tick();
  }
};

TEST(DeathPenalty, TakesAQuarterOfTheStoredGoldAndTellsHowMuch) {
  // The quarter is rounded up: 3 gold lose 1, and 5 lose 2 instead of 1.25. The last row has the
  // largest amount a counter can hold.
  const std::pair<int, int> goldAndLoss[] = {
      {3, 1}, {0, 0}, {5, 2}, {400, 100}, {Counter::most, 250'000'000}};
  for (const auto& [gold, lost] : goldAndLoss) {
    SCOPED_TRACE(gold);
    Town t("NinjaCoins=" + std::to_string(gold));
    t.game.chooseHero(Hero::ninja);
    scp_death(t.game);
    t.tick();

    const objUnlocked& notice = t.the<objUnlocked>();
    EXPECT_EQ(notice.ach, objUnlocked::goldLost);
    // The message is spread over three fields; with 5 gold the middle one is " -2 ".
    EXPECT_EQ(notice.what + notice.mid + notice.unlocked,
              t.text("gameover") + " -" + std::to_string(lost) + " " + t.text("r_gold_h"));
    EXPECT_EQ(t.game.coins, gold - lost);
    EXPECT_EQ(t.saved("NinjaCoins"), gold - lost);
    EXPECT_EQ(t.saved("HeroCoins"), 0);
  }
}

TEST(DeathPenalty, WithNoHeroOfThatNumberNothingStoredIsLost) {
  Town t;
  t.game.coins = 8;
  // A number that belongs to no hero, set directly because there is no such hero to choose.
  t.game.gamecharacter = static_cast<Hero>(0);
  scp_death(t.game);
  t.tick();
  // The loss that is told comes from the stored gold, and there is none for this number. The live
  // gold still drops by a quarter, from 8 to 6.
  EXPECT_EQ(t.the<objUnlocked>().mid, " -0 ");
  EXPECT_EQ(t.game.coins, 6);
  EXPECT_EQ(t.saved("HeroCoins"), 1);
  EXPECT_EQ(t.saved("NinjaCoins"), 2);
}

TEST(LoadLevel, RampageIsTheDragonsAndItsProgressComesWithIt) {
  struct Case {
    Mode mode;
    Hero chosen;
    Hero plays;
  };
  // Rampage turns whoever was chosen into the dragon. Quest turns the dragon into the first hero
  // and leaves the mage alone.
  const Case cases[] = {{Mode::rampage, Hero::ninja, Hero::dragon},
                        {Mode::rampage, Hero::dragon, Hero::dragon},
                        {Mode::quest, Hero::dragon, Hero::hero},
                        {Mode::quest, Hero::mage, Hero::mage}};
  for (const auto& [mode, chosen, plays] : cases) {
    // Packs both into one number: quest (2) with the dragon (4) reads 24.
    SCOPED_TRACE(static_cast<int>(mode) * 10 + static_cast<int>(chosen));
    Town t;
    t.game.gamemode = mode;
    t.game.chooseHero(chosen);
    scp_load_level(t.game);
    EXPECT_EQ(t.game.gamecharacter, plays);
    // The default file gives each hero as much gold as his number, so 4 coins mean that the
    // dragon's progress was loaded.
    EXPECT_EQ(t.game.coins, static_cast<int>(plays));
    EXPECT_TRUE(t.waitForRoom(Room::rm_game_hd));

    // The stage's own saves leave every hero's gold where it was.
    t.save();
    const char* names[] = {"HeroCoins", "NinjaCoins", "MageCoins", "DragonCoins"};
    for (int hero = 1; hero <= 4; ++hero) EXPECT_EQ(t.saved(names[hero - 1]), hero) << hero;
  }
}

TEST(HeroProgress, ANumberThatIsNoHeroKeepsTheLiveValues) {
  Town t;
  t.game.chooseHero(Hero::mage);
  t.game.gamecharacter = static_cast<Hero>(0);
  t.game.scp_loadHeroData();
  // The 3 came with choosing the mage; loading for the number 0 must leave it as it is.
  EXPECT_EQ(t.game.coins, 3);
}

TEST(HighScores, RiseOnlyForMoreButThePointRecordsAreCheckedEveryTime) {
  Town t;
  t.game.save.scp_updateScore(stageScore(3), 500);
  t.game.save.scp_updateScore(Score::Score_, 25000);
  t.game.save.scp_updateScore(Score::LVL_, 12);
  const auto bests = [&t] {
    return std::vector{t.saved("Stage_3", "SCORE"), t.saved("Score_", "SCORE"),
                       t.saved("LVL_", "SCORE")};
  };

  // Equal to the stored bests, so no score rises. `Prog_A_6` still receives the 500, which shows
  // that the points were reported to the records all the same.
  t.game.points = 500;
  t.game.lvl = 12;
  scp_update_high_scores(t.game, 3);
  t.save();
  EXPECT_EQ(bests(), (std::vector<std::optional<int>>{500, 25000, 12}));
  EXPECT_EQ(t.saved("Prog_A_6"), 500);

  // Beats the stage's 500 and the best score of 25000, and also passes the 25000 points that
  // record 6 asks for, so its lock opens.
  t.game.points = 30000;
  t.game.lvl = 13;
  scp_update_high_scores(t.game, 3);
  t.save();
  EXPECT_EQ(bests(), (std::vector<std::optional<int>>{30000, 30000, 13}));
  EXPECT_EQ(t.saved("Lock_A_6"), 0);

  // Points made outside the eight stages raise only the best score.
  t.game.points = 40000;
  // No stage at all, and the neighbours of 1 and 8. The file does have keys for `Stage_0` and
  // `Stage_9`, so the loop below looks at those too.
  for (const std::optional<int> stage :
       {std::optional<int>{}, std::optional{0}, std::optional{9}}) {
    scp_update_high_scores(t.game, stage);
  }
  t.save();
  EXPECT_EQ(t.saved("Score_", "SCORE"), 40000);
  for (int stage = 0; stage <= 9; ++stage) {
    EXPECT_EQ(t.saved("Stage_" + std::to_string(stage), "SCORE"), stage == 3 ? 30000 : 0);
  }
}

TEST(HeroProgress, GoldStopsAtItsMostInsteadOfWrapping) {
  Town t("HeroCoins=999999990\nKeys=2");
  // 999999990 and 100 would make 1000000090, beyond the most a counter holds. Likewise 2 keys less
  // 5 stop at 0 instead of -3.
  t.game.coins += 100;
  t.game.keys -= 5;
  t.save();
  EXPECT_EQ(t.saved("HeroCoins"), Counter::most);
  EXPECT_EQ(t.saved("Keys"), 0);
}

}  // namespace
}  // namespace drel
