/*
 * Reports deeds to `_achController` and reads from the save file what became of the ten records.
 * Each has a progress, `Prog_A_n`, and a lock, `Lock_A_n`, which turns from 1 to 0 when the goal
 * is reached. RecordBook puts starting values into the file, and its reporting methods tick
 * afterwards so that the result can be read back at once.
 */
#include "framework/records.h"

#include "framework/notice.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// A game in a room where nothing else reports a deed.
class RecordBook : public TestGame {
 public:
  explicit RecordBook(std::string_view gameKeys = "") : TestGame(gameKeys) {
    enter(Room::rm_town_hd);
  }

  void report(Deed deed, int val) {
    the<_achController>().report(deed, val);
    tick();
  }
  void clearStage(int stage) {
    the<_achController>().scp_ACH_9(stage);
    tick();
  }

  // `value` throws when the key is missing, so a lost key fails the test instead of passing as 0.
  int progress(int record) { return saved("Prog_A_" + std::to_string(record)).value(); }
  std::vector<int> reached() {
    std::vector<int> numbers;
    for (int n = 1; n <= recordCount; ++n) {
      if (saved("Lock_A_" + std::to_string(n)) == 0) numbers.push_back(n);
    }
    return numbers;
  }
};

TEST(Records, EachIsReachedExactlyAtItsGoalAndAnnouncedOnce) {
  // Record 9 is not in the list because no deed leads to it; it grows with cleared stages and has
  // its own tests.
  const std::tuple<int, Deed, int> goals[] = {
      {1, Deed::heroLevel, 10},  {2, Deed::heroLevel, 100}, {3, Deed::gold, 500},
      {4, Deed::gold, 5000},     {5, Deed::gold, 9999},     {6, Deed::points, 25000},
      {7, Deed::points, 100000}, {8, Deed::points, 250000}, {10, Deed::rampage, 1},
  };
  for (const auto& [record, deed, goal] : goals) {
    SCOPED_TRACE(record);
    const std::string number = std::to_string(record);
    RecordBook t;
    t.report(deed, goal - 1);
    EXPECT_EQ(t.saved("Lock_A_" + number), 1);

    // Gold adds up, so 1 completes the 499 reported before for record 3. The other deeds count as
    // they stand and need the full goal.
    t.report(deed, deed == Deed::gold ? 1 : goal);
    t.report(deed, goal + 7);
    EXPECT_EQ(t.saved("Lock_A_" + number), 0);
    // The report of seven beyond the goal came later and no longer moves the progress.
    EXPECT_EQ(t.progress(record), goal);
    EXPECT_EQ(t.timesLogged("Award Achievement " + number), 1);
    // One deed can reach several records: 9999 gold opens 3, 4 and 5. Their notices show in turn
    // for about 3.5 s each, hence the long wait.
    EXPECT_TRUE(t.waitUntil([&] { return t.shows(t.text("at" + number) + " unlocked!"); }, 12_s));
  }
}

TEST(Records, GoldAddsUpPointsKeepTheBestAndTheLevelFollowsTheCurrentHero) {
  RecordBook t("Prog_A_1=8\nProg_A_3=498\nProg_A_4=498\nProg_A_6=900\nProg_A_7=100");
  t.report(Deed::gold, 5);
  t.report(Deed::points, 400);
  t.report(Deed::heroLevel, 2);

  // The level falls from 8 to 2, gold goes from 498 to 503, and points keep 900 but raise 100 to
  // 400.
  const int expected[] = {2, 2, 503, 503, 5, 900, 400, 400, 0, 0};
  for (int n = 1; n <= recordCount; ++n) EXPECT_EQ(t.progress(n), expected[n - 1]) << n;
  EXPECT_EQ(t.reached(), std::vector{3});
}

TEST(Records, AReportStoresNothingButTheRecords) {
  RecordBook t("Keys=3");
  t.game.keys = 40;
  t.report(Deed::points, 250000);
  EXPECT_EQ(t.reached(), (std::vector{6, 7, 8}));
  EXPECT_EQ(t.game.count<objUnlocked>(), 3);
  // The live 40 keys stay out of the file, since a report does not copy the game's values as a
  // full save does.
  EXPECT_EQ(t.saved("Keys"), 3);
}

TEST(Records, TheEighthDifferentStageOpensSlayerMode) {
  // With 1 slayer mode is still closed; with 0 it is open already, and then its unlocking must not
  // be logged again.
  for (const int locked : {1, 0}) {
    RecordBook t("Lockmode3=" + std::to_string(locked));
    for (const int stage : {3, 1, 3}) t.clearStage(stage);
    // Stage n sets bit n - 1: stage 1 gives 1 and stage 3 gives 4, and clearing stage 3 twice adds
    // nothing.
    EXPECT_EQ(t.progress(9), 5);
    for (const int stage : {8, 7, 6, 5, 4}) t.clearStage(stage);
    // Seven stages are done and only stage 2 is left, which must not be enough yet.
    EXPECT_TRUE(t.reached().empty());
    EXPECT_EQ(t.saved("Lockmode3"), locked);

    t.clearStage(2);
    EXPECT_EQ(t.reached(), std::vector{9});
    EXPECT_EQ(t.saved("Lockmode3"), 0);
    EXPECT_EQ(t.timesLogged("Unlock Slayer"), locked);
  }
}

TEST(Records, OnlyTheEightStagesCountAsCleared) {
  RecordBook t;
  for (const int stage : {0, -3, 9, 40}) t.clearStage(stage);
  EXPECT_EQ(t.progress(9), 0);
  t.clearStage(8);
  // Stage 8 sets the highest of the eight bits, 1 << 7.
  EXPECT_EQ(t.progress(9), 128);
}

TEST(Records, AReportThatReachesNothingIsStillWrittenAtOnce) {
  RecordBook t;
  const int writes = t.platform.disk.writes;
  t.report(Deed::gold, 7);
  // The gold moves records 3, 4 and 5, yet the file is written once.
  EXPECT_EQ(t.platform.disk.writes, writes + 1);
  EXPECT_EQ(t.progress(3), 7);
  EXPECT_TRUE(t.reached().empty());
  EXPECT_EQ(t.game.count<objUnlocked>(), 0);
}

}  // namespace
}  // namespace drel
