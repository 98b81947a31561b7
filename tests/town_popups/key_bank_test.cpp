#include "menus/town_popups/key_bank.h"

#include <initializer_list>

#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/town_popups/hire_popup.h"
#include "tests/town_popups/popup_hands.h"

namespace drel {
namespace {

p_bankbutton& pack(TestGame& t, int keys) {
  for (p_bankbutton& button : t.game.all<p_bankbutton>()) {
    if (button.pack.nameKey == "keys" + std::to_string(keys)) return button;
  }
  throw std::runtime_error("no pack of " + std::to_string(keys));
}

// What the bank holds after each click on a pack: the gold, the keys, and the refusals so far.
struct Purchase {
  int pack;
  int coins;
  int keys;
  int refusals;
};

// Clicks the packs one after another, and checks each purchase in hand and in the save at once.
void buyInTurn(TestGame& t, std::initializer_list<Purchase> purchases) {
  for (const Purchase& p : purchases) {
    SCOPED_TRACE(p.pack);
    t.click(pack(t, p.pack));
    EXPECT_EQ(t.game.coins, p.coins);
    EXPECT_EQ(t.game.keys, p.keys);
    EXPECT_EQ(t.timesPlayed(snd_cancel), p.refusals);
    EXPECT_EQ(t.saved("HeroCoins"), p.coins);
    EXPECT_EQ(t.saved("Keys"), p.keys);
    t.wait(0.5_s);
  }
}

// The main menu of a system that sells keys, where the fourth plank opens the bank.
void enterKeySellingMenu(TestGame& t, bool withPad) {
  t.platform.reportedSystem = System::android;
  if (withPad) t.plugInPad();
  t.enter(Room::rm_mainmenu_hd);
}

// Whichever way the bank is opened, the press that opens it buys nothing: pack 1 is only selected.
TEST(KeyBank, OpeningItBuysNothing) {
  struct Case {
    const char* how;
    bool inTown;
    bool withPad;
  };
  for (const Case& c : {Case{"menu, mouse", false, false}, Case{"menu, pad", false, true},
                        Case{"town, pad", true, true}}) {
    SCOPED_TRACE(c.how);
    TestGame t("HeroCoins=9000\nKeys=3");
    if (c.inTown) {
      enterTown(t, true);
      openByPad(t, "btn_vendor_name");
    } else {
      enterKeySellingMenu(t, c.withPad);
      if (c.withPad) {
        for (int i = 0; i < 3; ++i) t.tap(PadButton::down);
        EXPECT_EQ(selectedLabel(t), t.text("getkeys"));
        t.tap(PadButton::a);
      } else {
        t.click<btn_Gamecenter>();
      }
    }
    ASSERT_TRUE(t.waitFor<bank_popup>(1_s));
    t.wait(1_s);
    EXPECT_EQ(t.game.coins, 9000);
    EXPECT_EQ(t.game.keys, 3);
    EXPECT_EQ(t.timesPlayed(snd_cancel), 0);
    EXPECT_TRUE(pack(t, 10).selected);
    EXPECT_EQ(t.timesDrawn(spr_pointer_small_sd), 1);
    EXPECT_EQ(t.timesLogged("Opened Bank"), 1);
  }
}

// Each click buys one pack while the gold lasts; a pack the gold does not reach is refused. Every
// purchase is in the save at once.
TEST(KeyBank, GoldBuysPacksAndEachPurchaseIsSaved) {
  TestGame t("HeroCoins=2400\nKeys=7\nNinjaCoins=50000");
  openInTown<bank_popup>(t, openKeyBank);
  buyInTurn(
      t,
      {{25, 2400, 7, 1}, {10, 1400, 17, 1}, {50, 1400, 17, 2}, {10, 400, 27, 2}, {10, 400, 27, 3}});
  // Only the current hero pays.
  EXPECT_EQ(t.saved("NinjaCoins"), 50000);
  EXPECT_TRUE(t.shows("400"));
  EXPECT_TRUE(t.shows("27"));
}

// The key count stops at its most, so a pack that would pass it is refused rather than paid for in
// full and granted in part.
TEST(KeyBank, APackThatWouldPassTheMostKeysIsRefused) {
  const int nearlyFull = Counter::most - 20;
  TestGame t("HeroCoins=9000\nKeys=" + std::to_string(nearlyFull));
  openInTown<bank_popup>(t, openKeyBank);
  buyInTurn(t, {{25, 9000, nearlyFull, 1},
                {10, 8000, nearlyFull + 10, 1},
                {10, 7000, Counter::most, 1},
                {10, 7000, Counter::most, 2}});
}

// Up steps to the next pack and down to the one before, round both ends; only A on the selected
// pack buys, and only while the pad is in use.
TEST(KeyBank, ThePadSelectsAndBuysOnlyTheSelectedPack) {
  TestGame t("HeroCoins=20000");
  openInTown<bank_popup>(t, openKeyBank, true);
  struct Step {
    PadButton button;
    int lands;
  };
  for (const Step& s :
       {Step{PadButton::up, 25}, Step{PadButton::down, 10}, Step{PadButton::down, 50},
        Step{PadButton::right, 10}, Step{PadButton::left, 50}}) {
    t.tap(s.button);
    EXPECT_TRUE(pack(t, s.lands).selected) << s.lands;
  }
  EXPECT_EQ(t.game.coins, 20000);
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.coins, 15000);
  EXPECT_EQ(t.game.keys, 50);
  EXPECT_EQ(t.saved("Keys"), 50);

  t.game.gp = Game::noPad;
  t.wait(0.5_s);
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.coins, 15000);
}

// In the menu B closes the bank, and the main buttons come back five frames after it has gone;
// it frees what it loaded.
TEST(KeyBank, ClosingInTheMenuBringsTheMainButtonsBack) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "B" : "click");
    TestGame t;
    enterKeySellingMenu(t, withPad);
    const int pictures = t.platform.screen.loadedPictures;
    t.the<_menuController>().openKeyBank();
    ASSERT_TRUE(t.waitFor<bank_popup>(1_s));
    EXPECT_EQ(t.game.count<objMainButtons>(), 0);
    EXPECT_EQ(t.platform.screen.loadedFonts.count("ru.ttf"), 3);
    EXPECT_EQ(t.the<_menuController>().panel(), &t.the<bank_popup>());

    if (withPad) {
      t.tap(PadButton::b);
    } else {
      t.click<btn_pop_back>();
    }
    ASSERT_TRUE(t.waitUntil([&] { return t.game.count<bank_popup>() == 0; }, 1_s));
    t.tick(4);
    EXPECT_EQ(t.game.count<objMainButtons>(), 0);
    t.tick();
    EXPECT_EQ(t.game.count<objMainButtons>(), 1);
    EXPECT_EQ(selectedLabel(t), t.text("adventure"));
    EXPECT_EQ(t.game.count<p_menu_button>(), 4);
    EXPECT_EQ(t.platform.screen.loadedFonts.count("ru.ttf"), 0);
    EXPECT_EQ(t.platform.screen.loadedPictures, pictures);
  }
}

// Without its pictures the bank draws nothing of its own, and its packs still sell.
TEST(KeyBank, AMissingPictureLeavesOnlyThePacks) {
  TestGame t("HeroCoins=1000");
  t.platform.screen.missingPictures.insert(&pic_Town_textbox_lower_UI_main_sd);
  openInTown<bank_popup>(t, openKeyBank);
  EXPECT_FALSE(t.shows(t.text("bank_h")));
  EXPECT_EQ(t.timesDrawn(pic_btn_pack2_hd), 1);
  t.click(pack(t, 10));
  EXPECT_EQ(t.game.keys, 10);
}

// The keeper's words are cut at their line break into a call and its reason.
TEST(KeyBank, ShowsTheKeepersWordsTheCountersAndThePrices) {
  TestGame t("HeroCoins=1234\nKeys=56");
  openInTown<bank_popup>(t, openKeyBank);
  const SplitText words = splitAtLineBreak(t.text("keymaster"));
  ASSERT_FALSE(words.rest.empty());
  EXPECT_TRUE(t.shows(words.first));
  EXPECT_TRUE(t.shows(words.rest));
  EXPECT_TRUE(t.shows(t.text("bank_h")));
  EXPECT_TRUE(t.shows("1234"));
  EXPECT_TRUE(t.shows("56"));
  EXPECT_TRUE(t.shows("2500 " + t.text("r_gold_h")));
  EXPECT_TRUE(t.shows(t.text("keys50")));
  EXPECT_EQ(t.timesDrawn(pic_Town_keypackagebox_sd), 3);
}

}  // namespace
}  // namespace drel
