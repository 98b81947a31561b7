#include "menus/town_popups/boards.h"

#include <algorithm>

#include "tests/town_popups/popup_hands.h"

namespace drel {
namespace {

p_questbutton& quest(TestGame& t, int n) {
  for (p_questbutton& button : t.game.all<p_questbutton>()) {
    if (button.text == std::to_string(n)) return button;
  }
  throw std::runtime_error("no quest " + std::to_string(n));
}

// In a new game every quest is dimmed under its lock; the board opens on quest 1.
TEST(QuestBoard, ANewGameShowsEveryQuestLockedAndOpensOnTheFirst) {
  TestGame t;
  auto& board = openInTown<quest_popup>(t, openQuestBoard);
  EXPECT_EQ(board.selected, 1);
  EXPECT_TRUE(t.shows(t.text("questboard")));
  EXPECT_TRUE(t.shows(t.text("at1")));
  EXPECT_TRUE(t.shows(withNumber(t.text("ad1"), 10)));
  EXPECT_EQ(t.timesDrawn(spr_stage_locked), recordCount);
  EXPECT_EQ(t.timesDrawn(spr_black), recordCount);
  EXPECT_EQ(t.timesDrawn(spr_check_green_sd), 0);
  EXPECT_EQ(t.timesLogged("Opened Quests"), 1);
  EXPECT_EQ(t.the<objPointerSmall>().position, quest(t, 1).position - scaled(50, 0));
}

// A quest shows its title and its goal with the number to reach; the last two have none.
TEST(QuestBoard, AClickedQuestShowsItsTitleAndGoal) {
  TestGame t("Lock_A_6=0");
  auto& board = openInTown<quest_popup>(t, openQuestBoard);
  struct Case {
    int n;
    std::string goal;
  };
  for (const Case& c :
       {Case{6, withNumber(t.text("ad6"), 25000)}, Case{8, withNumber(t.text("ad8"), 250000)},
        Case{9, t.text("ad9")}, Case{10, t.text("ad10")}}) {
    SCOPED_TRACE(c.n);
    t.wait(0.5_s);
    t.click(quest(t, c.n));
    EXPECT_EQ(board.selected, c.n);
    EXPECT_TRUE(t.shows(t.text("at" + std::to_string(c.n))));
    EXPECT_TRUE(t.shows(c.goal));
    EXPECT_EQ(t.the<objPointerSmall>().position, quest(t, c.n).position - scaled(50, 0));
  }
  EXPECT_EQ(t.timesPlayed(snd_click), 1 + 4);  // the opening selects quest 1 and clicks it
  // Quest 6 is done.
  EXPECT_EQ(t.timesDrawn(spr_check_green_sd), 1);
  EXPECT_EQ(t.timesDrawn(spr_stage_locked), recordCount - 1);
}

// Up and down jump between the rows of five; left and right walk the ten round both ends. Each
// step shows the quest it lands on.
TEST(QuestBoard, ThePadWalksTheTwoRows) {
  TestGame t;
  auto& board = openInTown<quest_popup>(t, openQuestBoard, true);
  struct Step {
    PadButton button;
    int lands;
  };
  for (const Step& s :
       {Step{PadButton::right, 2}, Step{PadButton::right, 3}, Step{PadButton::up, 8},
        Step{PadButton::up, 3}, Step{PadButton::down, 8}, Step{PadButton::right, 9},
        Step{PadButton::right, 10}, Step{PadButton::right, 1}, Step{PadButton::left, 10}}) {
    t.tap(s.button);
    EXPECT_EQ(board.selected, s.lands);
    EXPECT_TRUE(t.shows(t.text("at" + std::to_string(s.lands))));
  }
  t.tap(PadButton::a);
  EXPECT_EQ(board.selected, 10);
}

// The board shows what it found when it opened: a record reached later shows at the next opening.
TEST(QuestBoard, ARecordShowsAtTheNextOpening) {
  TestGame t;
  openInTown<quest_popup>(t, openQuestBoard);
  t.game.save.scp_updateOption(recordLock(3), 0);
  t.tick();
  EXPECT_EQ(t.timesDrawn(spr_check_green_sd), 0);
  t.click<btn_pop_back>();
  t.wait(0.5_s);
  openQuestBoard(t.game);
  t.tick(2);
  EXPECT_EQ(t.timesDrawn(spr_check_green_sd), 1);
}

// The deeds of a new game: nothing scored anywhere, and the first level.
TEST(DeedsBoard, ANewGameShowsNoPointsAndTheFirstLevel) {
  TestGame t;
  openInTown<deeds_popup>(t, openDeedsBoard);
  EXPECT_TRUE(t.shows(t.text("deeds_h")));
  for (int stage = 1; stage <= stageCount; ++stage) {
    EXPECT_TRUE(t.shows(t.text("stage" + std::to_string(stage)))) << stage;
  }
  EXPECT_EQ(std::ranges::count(t.platform.screen.lines, "0 " + t.text("pts"),
                               &RecordingVideo::DrawnLine::text),
            2 * (stageCount + 1));
  EXPECT_TRUE(t.shows(t.text("level") + " 1"));
  EXPECT_TRUE(t.shows(t.text("highlevel")));
  EXPECT_TRUE(t.shows(t.text("totalscore")));
  EXPECT_EQ(t.timesLogged("Opened Deeds"), 1);
}

// Each value is read as it stands; levels count from 0 and show from 1.
TEST(DeedsBoard, ShowsTheBestOfEachStageTheHighestLevelAndTheBestScore) {
  TestGame t;
  openInTown<deeds_popup>(t, openDeedsBoard);
  t.game.save.scp_updateScore(stageScore(3), 1234);
  t.game.save.scp_updateScore(Score::LVL_, 4);
  t.game.save.scp_updateScore(Score::Score_, 98765);
  t.tick();
  EXPECT_TRUE(t.shows("1234 " + t.text("pts")));
  EXPECT_TRUE(t.shows(t.text("level") + " 5"));
  EXPECT_TRUE(t.shows("98765 " + t.text("pts")));
}

// The deeds board has nothing to select; the pad's steps and A do nothing there, and B closes it.
TEST(DeedsBoard, IgnoresThePadButB) {
  TestGame t;
  openInTown<deeds_popup>(t, openDeedsBoard, true);
  for (const PadButton button :
       {PadButton::up, PadButton::down, PadButton::left, PadButton::right, PadButton::a}) {
    t.tap(button);
  }
  EXPECT_EQ(selectedLabel(t), "");
  EXPECT_TRUE(popupOpen(t.game));
  t.tap(PadButton::b);
  t.wait(0.25_s);
  EXPECT_FALSE(popupOpen(t.game));
}

// Looking changes nothing: opening and closing either board writes no save.
TEST(Boards, OpeningAndClosingChangeNothingInTheSave) {
  for (const auto open : {openQuestBoard, openDeedsBoard}) {
    TestGame t("Keys=5\nLock_A_2=0");
    enterTown(t, false);
    const auto before = t.platform.disk.files;
    const int writes = t.platform.disk.writes;
    open(t.game);
    t.wait(1_s);
    t.click<btn_pop_back>();
    t.wait(0.5_s);
    EXPECT_FALSE(popupOpen(t.game));
    EXPECT_EQ(t.platform.disk.writes, writes);
    EXPECT_EQ(t.platform.disk.files, before);
  }
}

}  // namespace
}  // namespace drel
