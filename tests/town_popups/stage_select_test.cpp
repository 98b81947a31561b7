#include "menus/town_popups/stage_select.h"

#include "framework/notice.h"
#include "stage/stage_controllers.h"
#include "tests/town_popups/popup_hands.h"

namespace drel {
namespace {

p_stage_select_button& tile(TestGame& t, int stage) {
  for (p_stage_select_button& each : t.game.all<p_stage_select_button>()) {
    if (each.tid == stage) return each;
  }
  throw std::runtime_error("no tile " + std::to_string(stage));
}

// What the bottom line offers for the stage shown.
enum class Offer { play, buy, nothing };

Offer offered(TestGame& t) {
  const bool buy = t.the<btn_stage_buy>().visible;
  const bool play = t.the<btn_stage_play>().visible;
  EXPECT_FALSE(buy && play);
  return buy ? Offer::buy : play ? Offer::play : Offer::nothing;
}

objStageSelect& openStageSelectInTown(TestGame& t, bool withPad = false) {
  enterTown(t, withPad);
  openStageSelect(t.game);
  EXPECT_TRUE(t.waitFor<objStageSelect>(4_frames));
  t.tick();
  return t.the<objStageSelect>();
}

// A new save: stage 1 open and current, stage 2 for sale at 5 keys, the rest out of reach.
TEST(StageSelect, ANewSaveOffersStageOneAndSellsStageTwo) {
  TestGame t("Keys=100");
  auto& window = openStageSelectInTown(t);
  EXPECT_EQ(window.selected, 1);
  EXPECT_EQ(offered(t), Offer::play);
  EXPECT_TRUE(t.shows(t.text("ss1")));
  EXPECT_TRUE(t.shows(t.text("ss1d")));
  EXPECT_TRUE(t.shows(t.text("stageselect")));
  EXPECT_EQ(t.timesDrawn(spr_stage_selected), 1);
  EXPECT_EQ(t.timesDrawn(spr_check_green_sd), 1);
  EXPECT_EQ(t.timesDrawn(spr_stage_locked), 7);
  EXPECT_EQ(t.timesDrawn(spr_black), 6);
  EXPECT_TRUE(t.shows("x5"));
  EXPECT_EQ(t.timesLogged("Open Stage Select"), 1);

  for (int stage = 1; stage <= stageCount; ++stage) {
    SCOPED_TRACE(stage);
    t.click(tile(t, stage));
    EXPECT_EQ(window.selected, stage);
    EXPECT_EQ(offered(t), stage == 1 ? Offer::play : stage == 2 ? Offer::buy : Offer::nothing);
    EXPECT_EQ(t.game.level, 1);
    EXPECT_EQ(t.the<objPointerSmall>().position, tile(t, stage).position - scaled(50, 0));
  }
  EXPECT_EQ(t.game.keys, 100);
}

// It opens on the current stage and leaves it current; the pad walks the grid in stage order and
// jumps between the rows, and only the open stages it crosses become current.
TEST(StageSelect, ThePadWalksTheGridAndMakesEachOpenStageCurrent) {
  TestGame t("Level=3\nLockstage2=0\nLockstage3=0\nLockstage4=0");
  auto& window = openStageSelectInTown(t, true);
  EXPECT_EQ(window.selected, 3);
  EXPECT_EQ(t.game.level, 3);
  struct Step {
    PadButton button;
    int selects;
    int level;
  };
  for (const Step& s :
       {Step{PadButton::up, 7, 3}, Step{PadButton::up, 3, 3}, Step{PadButton::down, 7, 3},
        Step{PadButton::down, 3, 3}, Step{PadButton::right, 4, 4}, Step{PadButton::right, 5, 4},
        Step{PadButton::left, 4, 4}, Step{PadButton::left, 3, 3}, Step{PadButton::up, 7, 3},
        Step{PadButton::right, 8, 3}, Step{PadButton::right, 1, 1}, Step{PadButton::left, 8, 1}}) {
    t.tap(s.button);
    EXPECT_EQ(window.selected, s.selects);
    EXPECT_EQ(t.game.level, s.level);
  }
}

// Exactly enough keys buy stage 2 and make it current; the notice tells of it, the save keeps it,
// and a moment later the stage can be played and stage 3 is for sale.
TEST(StageSelect, BuyingAStageOpensItAndPutsTheNextOnSale) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "pad" : "mouse");
    TestGame t("Keys=5");
    openStageSelectInTown(t, withPad);
    if (withPad) {
      t.tap(PadButton::right);
      t.tap(PadButton::a);
    } else {
      t.click(tile(t, 2));
      t.click<btn_stage_buy>();
    }
    EXPECT_EQ(t.game.keys, 5);
    t.wait(0.25_s);
    EXPECT_EQ(t.game.keys, 0);
    EXPECT_EQ(t.game.level, 2);
    EXPECT_EQ(t.saved("Keys"), 0);
    EXPECT_EQ(t.saved("Lockstage2"), 0);
    EXPECT_EQ(t.saved("Level"), 2);
    const auto& notice = t.the<objUnlocked>();
    EXPECT_EQ(notice.what + notice.mid + notice.unlocked,
              t.text("stage") + " 2 " + t.text("unlocked"));
    EXPECT_EQ(offered(t), Offer::buy);
    t.tick(4);
    EXPECT_EQ(offered(t), Offer::play);
    EXPECT_FALSE(tile(t, 3).disabled());
    EXPECT_TRUE(tile(t, 4).disabled());
  }
}

// Too few keys, a stage open already, or one out of reach: nothing is bought, and only the buy
// button's click is heard.
TEST(StageSelect, ARefusedPurchaseChangesNothing) {
  struct Case {
    const char* why;
    int keys;
    int stage;
  };
  for (const Case& c :
       {Case{"too few keys", 4, 2}, Case{"open already", 100, 1}, Case{"out of reach", 100, 3}}) {
    SCOPED_TRACE(c.why);
    TestGame t("Keys=" + std::to_string(c.keys));
    auto& window = openStageSelectInTown(t);
    const std::string lock = "Lockstage" + std::to_string(c.stage);
    const std::optional<int> locked = t.saved(lock);
    if (c.stage == 2) {
      t.click(tile(t, 2));
      t.click<btn_stage_buy>();
    } else {
      // No button offers these; the window refuses them all the same.
      window.buySelected(c.stage);
    }
    t.wait(0.5_s);
    EXPECT_EQ(t.game.keys, c.keys);
    EXPECT_EQ(t.saved(lock), locked);
    EXPECT_EQ(t.timesPlayed(snd_cancel), 0);
    EXPECT_EQ(t.game.count<objUnlocked>(), 0);
  }
}

// The stage bought or played is the one selected at the click, even when another is selected
// before the button acts, be it one out of reach.
TEST(StageSelect, TheButtonsActOnTheStageSelectedAtTheirClick) {
  struct Case {
    const char* save;
    int clicked;  // the stage selected at the click
    bool buy;     // or play
    int then;     // the stage selected before the button acts
  };
  for (const Case& c :
       {Case{"Keys=100", 2, true, 4}, Case{"Keys=100\nLockstage2=0\nLockstage4=0", 3, true, 5},
        Case{"Keys=100\nLockstage2=0", 1, false, 2}}) {
    SCOPED_TRACE(testing::Message() << c.clicked << " then " << c.then);
    TestGame t(c.save);
    openStageSelectInTown(t);
    t.click(tile(t, c.clicked));
    if (c.buy) {
      t.click<btn_stage_buy>();
    } else {
      t.click<btn_stage_play>();
    }
    t.click(tile(t, c.then));
    if (c.buy) {
      t.wait(0.5_s);
      EXPECT_EQ(t.saved("Lockstage" + std::to_string(c.clicked)), 0);
      EXPECT_EQ(t.saved("Lockstage" + std::to_string(c.then)), 1);
      EXPECT_EQ(t.game.keys, 100 - tile(t, c.clicked).cost());
      EXPECT_EQ(t.game.level, c.clicked);
    } else {
      ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
      EXPECT_EQ(t.game.level, c.clicked);
    }
  }
}

// Whether a stage is out of reach follows from the locks from the first moment: a window that
// opens on such a stage offers nothing, and A buys nothing there.
TEST(StageSelect, AStageOutOfReachIsNeverOffered) {
  TestGame t("Keys=100\nLevel=4");
  auto& window = openStageSelectInTown(t, true);
  EXPECT_EQ(window.selected, 4);
  EXPECT_TRUE(tile(t, 4).disabled());
  EXPECT_EQ(offered(t), Offer::nothing);
  t.tap(PadButton::a);
  t.wait(0.5_s);
  EXPECT_EQ(t.game.keys, 100);
  EXPECT_EQ(t.saved("Lockstage4"), 1);
  EXPECT_EQ(t.game.room(), Room::rm_town_hd);
}

// Play starts the stage with the mode chosen before, by the mouse or by A, once however often it
// is pressed.
TEST(StageSelect, PlayStartsTheStageInTheModeChosen) {
  struct Case {
    Mode mode;
    bool withPad;
    Hero playing;
  };
  for (const Case& c :
       {Case{Mode::rampage, false, Hero::dragon}, Case{Mode::quest, true, Hero::hero}}) {
    SCOPED_TRACE(c.withPad ? "pad" : "mouse");
    TestGame t("Lockmode1=0\nLockstage2=0\nLevel=2\nDragonCoins=70\nGamemode=" +
               std::to_string(static_cast<int>(c.mode)));
    openStageSelectInTown(t, c.withPad);
    for (int i = 0; i < 3; ++i) {
      if (c.withPad) {
        t.tap(PadButton::a);
      } else {
        t.click<btn_stage_play>();
      }
      t.wait(0.3_s);
    }
    ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
    EXPECT_EQ(t.game.level, 2);
    EXPECT_EQ(t.game.gamecharacter, c.playing);
    EXPECT_EQ(t.timesLogged("Town To Game"), 1);
    if (c.mode == Mode::rampage) {
      EXPECT_NE(t.game.find<obj_rampage_controller>(), nullptr);
      EXPECT_EQ(t.game.coins, 70);
    }
  }
}

// Back, by the mouse or by B, closes the window and leaves the town as it was.
TEST(StageSelect, BackReturnsToTheTown) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "B" : "click");
    TestGame t("Lockstage2=0\nLevel=2");
    openStageSelectInTown(t, withPad);
    const int pictures = t.platform.screen.loadedPictures;
    EXPECT_TRUE(popupOpen(t.game));
    EXPECT_TRUE(t.shows(t.text("back")));
    if (withPad) {
      t.tap(PadButton::b);
    } else {
      t.click<btn_pop_back>();
    }
    t.wait(0.25_s);
    EXPECT_FALSE(popupOpen(t.game));
    EXPECT_EQ(t.game.count<p_menu_button>(), 0);
    EXPECT_EQ(t.game.count<objPointerSmall>(), 0);
    EXPECT_EQ(t.platform.screen.loadedPictures, pictures - 9);
    EXPECT_EQ(t.game.level, 2);
    EXPECT_EQ(t.game.room(), Room::rm_town_hd);
  }
}

// Asked for again while it is on its way, the stage select still opens once, three frames after
// the last request.
TEST(StageSelect, OpensOnceThreeFramesAfterItIsLastAskedFor) {
  TestGame t;
  enterTown(t, false);
  openStageSelect(t.game);
  t.tick(2);
  openStageSelect(t.game);
  EXPECT_TRUE(popupOpen(t.game));
  t.tick(2);
  EXPECT_EQ(t.game.count<objStageSelect>(), 0);
  t.tick();
  EXPECT_EQ(t.game.count<objStageSelect>(), 1);
  openStageSelect(t.game);
  t.tick(5);
  EXPECT_EQ(t.game.count<objStageSelect>(), 1);
}

}  // namespace
}  // namespace drel
