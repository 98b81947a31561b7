// Windows opened over one another: only the top one answers, and each closing gives the one below
// back as it was, with the stage held as that one needs.
#include "foes/foe.h"
#include "stage/input/pad_buttons.h"
#include "stage/level_controller.h"
#include "stage/scenes/banners.h"
#include "stage/windows/end_of_stage.h"
#include "stage/windows/game_over_menu.h"
#include "stage/windows/how_to_play.h"
#include "stage/windows/key_exchange.h"
#include "stage/windows/pause_menu.h"
#include "stage/windows/revive.h"
#include "tests/stage/window_hands.h"

namespace drel {
namespace {

// Counts hidden windows too. A window covered by another is still open but not showing, so the
// tests use this together with showing to tell covered from closed.
template <class T>
int open(TestGame& t) {
  return t.game.count<T>();
}

// Holds Right for a second; true if the hero moved.
bool heroWalks(InStage& t) {
  // The comparison is exact, as a held hero does not move at all. The last tick lets the game see
  // the key released before the caller goes on. A call takes just over a second of game time.
  const double x = t.hero().position.x;
  t.game.input.setKey(Key::right, true);
  t.wait(1_s);
  t.game.input.setKey(Key::right, false);
  t.tick();
  return t.hero().position.x != x;
}

TEST(WindowStack, TheMouseAloneOpensAndClosesThePauseMenuTheShopAndTheKeyExchange) {
  InStage t("HeroCoins=500\nKeys=1");
  t.click<btn_pc_pause>();
  ASSERT_EQ(open<obj_menu_pause>(t), 1);
  t.game.showLVLup = true;
  t.click<btn_lvlup>();
  ASSERT_EQ(open<obj_merchant_ui>(t), 1);
  t.buy(Ware::maxhp);
  t.click<btn_merchant_exit>();
  t.click<btn_merchant_exit>();
  EXPECT_EQ(open<obj_merchant_ui>(t), 0);
  ASSERT_TRUE(showing<obj_menu_pause>(t));

  // The menu's more gold button does not answer at once, so a click without this wait could be
  // lost.
  t.wait(0.4_s);
  t.click<obj_pause_exchange>();
  t.click<btn_convert>();
  t.click<btn_ex_close>();
  t.wait(0.3_s);
  t.click<obj_pause_resume>();
  EXPECT_EQ(open<obj_menu_pause>(t), 0);
  EXPECT_FALSE(t.game.pause);
  // The shop takes 125 and the key brings 100: 500 - 125 + 100 = 475.
  EXPECT_EQ(t.game.coins, 475);
  EXPECT_EQ(t.game.keys, 0);
}

TEST(WindowStack, PauseShopAndKeyExchangeOpenOverOneAnotherAndCloseInTurn) {
  InStage t("HeroCoins=500\nKeys=2", Hero::hero, true);
  t.tap(PadButton::start);
  t.game.showLVLup = true;
  t.tap(PadButton::y);
  ASSERT_EQ(open<obj_merchant_ui>(t), 1);
  EXPECT_FALSE(showing<obj_menu_pause>(t));
  EXPECT_TRUE(t.game.pause);
  // The two flags are separate: the pause menu holds pause and the shop holds merchant, so closing
  // the shop must clear just its own.
  EXPECT_TRUE(t.game.merchant);
  EXPECT_FALSE(t.shows(t.text("resume")));

  t.tap(PadButton::x);
  ASSERT_EQ(open<objKeyExchange>(t), 1);
  EXPECT_FALSE(showing<obj_merchant_ui>(t));
  t.tap(PadButton::a);  // trades; buys nothing in the shop below
  // One key turns into 100 gold, 500 to 600. The unchanged maximum health shows that the same
  // press did not buy in the covered shop.
  EXPECT_EQ(t.game.keys, 1);
  EXPECT_EQ(t.game.coins, 600);
  EXPECT_EQ(t.hero().maxhealth, 10);

  t.tap(PadButton::b);
  // The key exchange takes a moment to close, so the windows below are checked after it has gone.
  t.wait(0.3_s);
  EXPECT_EQ(open<objKeyExchange>(t), 0);
  EXPECT_TRUE(showing<obj_merchant_ui>(t));
  EXPECT_FALSE(showing<obj_menu_pause>(t));
  t.tap(PadButton::a);  // buys in the shop; the pause menu below does not resume
  // 600 less the price of 125. The purchase raises the maximum health from 10 to the 12 that is
  // read from the save at the end.
  EXPECT_EQ(t.game.coins, 475);
  EXPECT_EQ(open<obj_menu_pause>(t), 1);

  t.tap(PadButton::b);
  EXPECT_EQ(open<obj_merchant_ui>(t), 0);
  EXPECT_TRUE(showing<obj_menu_pause>(t));
  EXPECT_TRUE(t.game.pause);
  EXPECT_FALSE(t.game.merchant);
  // With the shop gone, the pause menu alone must still hold the hero.
  EXPECT_FALSE(heroWalks(t));

  t.tap(PadButton::b);
  EXPECT_EQ(open<obj_menu_pause>(t), 0);
  EXPECT_FALSE(t.game.pause);
  EXPECT_TRUE(heroWalks(t));
  t.tick();
  EXPECT_EQ(t.saved("Keys"), 1);
  EXPECT_EQ(t.saved("HeroCoins"), 475);
  EXPECT_EQ(t.saved("HeroHealth"), 12);
}

TEST(WindowStack, ThePauseKeysLeaveThePauseMenuAloneWhileTheShopIsOpenOverIt) {
  // The plus signs turn both lambdas into plain function pointers. Lambdas have distinct types,
  // and the braced list needs a single one.
  for (const auto press :
       {+[](InStage& t) { t.tap(Key::escape); }, +[](InStage& t) { t.tap(PadButton::start); }}) {
    InStage t("HeroCoins=0", Hero::hero, true);
    t.openPause();
    t.openShop();
    // Counted before the press, so foes that arrive at any time from then on are noticed.
    const int foes = t.game.count<p_bads>();
    press(t);
    EXPECT_EQ(open<obj_menu_pause>(t), 1);
    EXPECT_EQ(open<obj_merchant_ui>(t), 1);
    EXPECT_TRUE(t.game.pause);
    EXPECT_FALSE(heroWalks(t));
    t.wait(5_s);
    EXPECT_EQ(t.game.count<p_bads>(), foes);  // no waves come under the shop
  }
  // Select closes the shop, and only the shop.
  InStage t("", Hero::hero, true);
  t.openPause();
  t.openShop();
  t.tap(PadButton::select);
  EXPECT_EQ(open<obj_merchant_ui>(t), 0);
  EXPECT_TRUE(showing<obj_menu_pause>(t));
  EXPECT_TRUE(t.game.pause);
}

TEST(WindowStack, ThePauseKeysCloseTheKeyExchangeWithThePauseMenuUnderIt) {
  InStage t("Keys=2");
  t.openPause();
  t.wait(0.4_s);
  t.click<obj_pause_exchange>();
  ASSERT_EQ(open<objKeyExchange>(t), 1);
  t.tap(Key::escape);
  // Escape closes the exchange and the menu under it together, where the pad's B would close the
  // exchange alone and give the menu back.
  EXPECT_EQ(open<objKeyExchange>(t), 0);
  EXPECT_EQ(open<obj_menu_pause>(t), 0);
  EXPECT_FALSE(t.game.pause);
  EXPECT_TRUE(heroWalks(t));
}

TEST(WindowStack, TheShopOverTheKeyExchangeTakesThePadAloneAndGivesItBack) {
  InStage t("HeroCoins=500\nKeys=2", Hero::hero, true);
  t.openPause();
  t.wait(0.4_s);
  // Up from resume wraps round to more gold, which the A below then opens.
  t.tap(PadButton::up);
  t.tap(PadButton::a);
  ASSERT_EQ(open<objKeyExchange>(t), 1);
  t.openShop();
  EXPECT_FALSE(showing<objKeyExchange>(t));

  t.tap(PadButton::a);
  // The press bought for 125 and left both keys, so it reached the shop and not the exchange under
  // it. Once the shop is closed the same button trades again, taking the keys from 2 to 1.
  EXPECT_EQ(t.game.coins, 375);
  EXPECT_EQ(t.game.keys, 2);
  t.tap(PadButton::b);
  EXPECT_TRUE(showing<objKeyExchange>(t));
  EXPECT_FALSE(showing<obj_menu_pause>(t));
  EXPECT_TRUE(t.game.pause);
  EXPECT_FALSE(t.game.merchant);

  t.tap(PadButton::a);
  EXPECT_EQ(t.game.keys, 1);
  t.tap(PadButton::b);
  t.wait(0.3_s);
  EXPECT_TRUE(showing<obj_menu_pause>(t));
  EXPECT_TRUE(t.game.pause);
}

TEST(WindowStack, TheShopOverTheCardKeepsTheStageStillUntilTheCardCloses) {
  // A plain TestGame, because InStage enters stage 2, and the card is met on entering stage 1.
  TestGame t("HeroCoins=500");
  t.plugInPad();
  t.enterStage(1);
  t.game.showLVLup = true;
  t.tap(Key::shift);
  ASSERT_EQ(open<obj_merchant_ui>(t), 1);
  EXPECT_FALSE(showing<objHowToPlay>(t));

  t.tap(PadButton::a);
  EXPECT_EQ(t.game.coins, 375);
  // The same A that buys would have closed the card had it reached it, as it does further down.
  EXPECT_EQ(open<objHowToPlay>(t), 1);
  t.tap(PadButton::b);
  EXPECT_EQ(open<obj_merchant_ui>(t), 0);
  EXPECT_TRUE(showing<objHowToPlay>(t));
  EXPECT_TRUE(t.game.pause);
  EXPECT_FALSE(t.game.merchant);
  t.wait(3_s);
  // The fight banner must wait for the card. It comes within 2 s of the card's closing, so its
  // absence after 3 s is the card's doing.
  EXPECT_EQ(t.game.count<obj_fight>(), 0);

  t.tap(PadButton::a);
  EXPECT_TRUE(t.waitUntil([&] { return t.game.count<obj_fight>() == 1; }, 2_s));
  EXPECT_FALSE(t.game.pause);
}

TEST(WindowStack, TheShopOverTheTallyKeepsPlayFrozenAndTheTallyWaitsForIt) {
  TestGame t("HeroCoins=500");
  t.plugInPad();
  t.enterStage(2);
  auto& controller = t.the<p_level_controller>();
  // The end of the stage is set up by hand, without a boss fight: the stage is completed, the hero
  // is put near its far end, and the walk off is scheduled to bring on the tally.
  controller.completeStage();
  t.the<p_player>().position.x = 2.9 * sectionWidth;
  controller.scheduleWalkOff();
  ASSERT_TRUE(t.waitFor<wnd_endstage>(6_s));
  ASSERT_TRUE(t.waitUntil([&] { return t.shows(t.text("gs_continue")); }, 4_s));

  // The pad's Y does not open the shop over the tally; Shift does.
  t.game.showLVLup = true;
  t.tap(PadButton::y);
  EXPECT_EQ(open<obj_merchant_ui>(t), 0);
  t.tap(Key::shift);
  ASSERT_EQ(open<obj_merchant_ui>(t), 1);
  EXPECT_FALSE(showing<wnd_endstage>(t));

  t.tap(PadButton::a);
  EXPECT_EQ(t.game.coins, 375);
  EXPECT_EQ(open<wnd_endstage>(t), 1);
  t.tap(PadButton::b);
  EXPECT_TRUE(showing<wnd_endstage>(t));
  // The tally holds merchant as the shop does, so closing the shop must leave the flag set until
  // the tally goes too. Pause stays off throughout, as no pause menu is open.
  EXPECT_TRUE(t.game.merchant);
  EXPECT_FALSE(t.game.pause);

  t.tap(PadButton::a);
  t.tick();
  EXPECT_EQ(open<wnd_endstage>(t), 0);
  EXPECT_FALSE(t.game.merchant);
}

TEST(WindowStack, ThePauseMenuOverTheTallyHidesItAndGivesItBack) {
  TestGame t;
  t.plugInPad();
  t.enterStage(2);
  auto& controller = t.the<p_level_controller>();
  controller.completeStage();
  t.the<p_player>().position.x = 2.9 * sectionWidth;
  controller.scheduleWalkOff();
  ASSERT_TRUE(t.waitFor<wnd_endstage>(6_s));
  ASSERT_TRUE(t.waitUntil([&] { return t.shows(t.text("gs_continue")); }, 4_s));

  t.tap(PadButton::start);
  ASSERT_EQ(open<obj_menu_pause>(t), 1);
  EXPECT_FALSE(showing<wnd_endstage>(t));
  EXPECT_FALSE(t.shows(t.text("gs_continue")));
  t.tap(PadButton::a);  // resumes, and does not lead on
  EXPECT_EQ(open<obj_menu_pause>(t), 0);
  EXPECT_TRUE(showing<wnd_endstage>(t));
  EXPECT_TRUE(t.game.merchant);
  // shows reads the last frame, so one more is drawn now that the tally is visible again.
  t.tick();
  EXPECT_TRUE(t.shows(t.text("gs_continue")));
}

TEST(WindowStack, WindowsClosedTogetherOrOutOfTurnLeaveTheStackWhole) {
  struct Case {
    std::string_view what;
    void (*close)(TestGame&);
  };
  // These cases destroy the windows directly, without their buttons, and with no tick in between.
  // The stack must come out right whichever goes first.
  const Case cases[] = {
      {"key exchange, then shop",
       [](TestGame& t) {
         t.game.destroyAll<objKeyExchange>();
         t.game.destroyAll<obj_merchant_ui>();
       }},
      {"shop, then key exchange",
       [](TestGame& t) {
         t.game.destroyAll<obj_merchant_ui>();
         t.game.destroyAll<objKeyExchange>();
       }},
      {"each twice",
       [](TestGame& t) {
         // Both references are taken before the first destroy, so that the second round reaches
         // the same two objects.
         auto& exchange = t.the<objKeyExchange>();
         auto& shop = t.the<obj_merchant_ui>();
         for (int twice = 0; twice < 2; ++twice) {
           exchange.destroy();
           shop.destroy();
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InStage t("Keys=1", Hero::hero, true);
    t.openPause();
    t.openShop();
    t.tap(PadButton::x);
    ASSERT_EQ(open<objKeyExchange>(t), 1);
    c.close(t);
    t.tick();
    EXPECT_TRUE(showing<obj_menu_pause>(t));
    EXPECT_TRUE(t.game.pause);
    EXPECT_FALSE(t.game.merchant);
    // Counts are not negative, so a sum of 0 means that neither kind of button is left behind.
    EXPECT_EQ(t.game.count<p_btn_merchant>() + t.game.count<btn_convert>(), 0);
    t.tap(PadButton::b);
    EXPECT_FALSE(t.game.pause);
  }
}

TEST(WindowStack, ASecondCloseOrABackDueWithAPaymentTouchesNothingThatIsGone) {
  // The key exchange's close clicked again while it closes.
  InStage t("Keys=1", Hero::hero, true);
  t.openPause();
  t.tap(PadButton::up);
  t.wait(0.4_s);
  t.tap(PadButton::a);
  ASSERT_EQ(open<objKeyExchange>(t), 1);
  t.click<btn_ex_close>();
  t.wait(0.2_s);
  // The exchange is still closing after 0.2 s and its button still exists. The click is called on
  // the button itself, without going through the mouse.
  t.the<btn_ex_close>().click();
  t.wait(0.3_s);
  EXPECT_EQ(open<objKeyExchange>(t), 0);
  EXPECT_TRUE(showing<obj_menu_pause>(t));

  // A paid revive and its back button, due in the same tick.
  InStage dead("HeroCoins=8", Hero::hero, true);
  dead.game.health = 0;
  dead.hero().takeHit(0, nullptr);
  ASSERT_TRUE(dead.waitFor<obj_menu_gameover>(4_s));
  dead.tick();
  dead.tap(PadButton::a);
  ASSERT_TRUE(dead.waitFor<objRevive>(1_s));
  dead.tick();
  // Both clicks are made before the next tick, so both are pending together. The payment wins: 2
  // of the 8 coins are spent once, the revive and game over windows go, and play resumes.
  dead.the<btn_r_gold>().click();
  dead.the<btn_r_back>().click();
  dead.wait(0.5_s);
  EXPECT_EQ(dead.game.count<objRevive>(), 0);
  EXPECT_EQ(dead.game.count<obj_menu_gameover>(), 0);
  EXPECT_EQ(dead.game.coins, 6);
  EXPECT_FALSE(dead.game.gameover);
}

TEST(WindowStack, LeavingTheRoomClosesEveryWindow) {
  InStage t("Keys=1", Hero::hero, true);
  t.openPause();
  t.openShop();
  t.tap(PadButton::x);
  ASSERT_EQ(open<objKeyExchange>(t), 1);
  // The room is changed with three windows stacked and none closed first, so leaving must clear
  // the windows, their buttons and both flags.
  t.enter(Room::rm_mainmenu_hd);
  t.tick();
  EXPECT_EQ(t.game.count<StageWindow>(), 0);
  EXPECT_EQ(t.game.count<p_btn_merchant>() + t.game.count<MenuPlank>(), 0);
  EXPECT_EQ(t.game.count<obj_pause>(), 0);
  EXPECT_FALSE(t.game.pause);
  EXPECT_FALSE(t.game.merchant);
}

}  // namespace
}  // namespace drel
