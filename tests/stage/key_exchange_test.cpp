/*
 * Trades keys for 100 gold each in the exchange window, opened from the pause menu or straight in
 * the town. A trade changes keys and gold and writes both to the save at once, then further clicks
 * are ignored for a moment. Closing takes a quarter second and gives control back to whatever
 * opened the window.
 */
#include "stage/windows/key_exchange.h"

#include "stage/windows/pause_menu.h"
#include "tests/stage/window_hands.h"

namespace drel {
namespace {

// The key exchange opened from the pause menu, and given its moment to take clicks.
void openExchange(InStage& t) {
  t.openPause();
  t.wait(0.4_s);
  t.click<obj_pause_exchange>();
  t.tick();
}

TEST(KeyExchange, AQuickBurstOfClicksTradesOneKeyAndEachTradeIsSavedAtOnce) {
  InStage t("HeroCoins=50\nKeys=3");
  openExchange(t);
  ASSERT_EQ(t.game.count<objKeyExchange>(), 1);
  EXPECT_EQ(t.timesLogged("Opened Key Exchange"), 1);
  EXPECT_TRUE(t.shows(t.text("moregold")));
  EXPECT_TRUE(t.shows("100"));

  // Only the first of the seven clicks trades: 3 keys become 2 and 50 gold becomes 150. Without
  // the pause between trades a nervous hand would spend all the keys.
  for (int click = 0; click < 7; ++click) t.click<btn_convert>();  // in 14 ticks
  EXPECT_EQ(t.game.keys, 2);
  EXPECT_EQ(t.game.coins, 150);
  EXPECT_EQ(t.timesPlayed(snd_key), 1);
  EXPECT_EQ(t.saved("Keys"), 2);
  EXPECT_EQ(t.saved("HeroCoins"), 150);
  EXPECT_EQ(t.timesLogged("Converted Key to Gold"), 1);

  // After half a second the plank trades again, taking the saved gold from 150 to 250.
  t.wait(0.5_s);
  t.click<btn_convert>();
  EXPECT_EQ(t.game.keys, 1);
  EXPECT_EQ(t.saved("HeroCoins"), 250);
}

TEST(KeyExchange, WithoutKeysATradeIsRefusedAndChangesNothing) {
  InStage t("HeroCoins=50\nKeys=1");
  openExchange(t);
  t.click<btn_convert>();
  // The wait lets the pause between trades run out, so the second click is refused for want of
  // keys and not for being too quick.
  t.wait(0.5_s);
  t.click<btn_convert>();
  EXPECT_EQ(t.game.keys, 0);
  EXPECT_EQ(t.game.coins, 150);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
  EXPECT_EQ(t.timesLogged("Converted Key to Gold"), 1);
}

TEST(KeyExchange, APressMakesTheTradePlankGrowYellowUntilItIsLetGo) {
  InStage t("Keys=1");
  openExchange(t);
  auto& plank = t.the<btn_convert>();
  t.moveMouseTo(plank.box().centre());
  // The button is pressed by hand and held, since the plank has to be looked at between the press
  // and the release.
  t.game.input.mouse.set(MouseButton::left, true);
  t.tick();
  EXPECT_EQ(plank.look.tint, colours::yellow);
  EXPECT_GT(plank.look.scale.x, scale);
  // Moving off the plank is enough to restore its look, although the button is still down.
  t.moveMouseTo({0, 0});
  t.tick();
  EXPECT_EQ(plank.look.tint, colours::white);
  EXPECT_EQ(plank.look.scale.x, scale);
  t.game.input.mouse.set(MouseButton::left, false);
  t.tick();
  EXPECT_EQ(t.game.keys, 1);  // let go elsewhere: no trade
}

TEST(KeyExchange, PadATradesAndBClosesItBackToThePauseMenu) {
  InStage t("HeroCoins=0\nKeys=2", Hero::hero, true);
  t.openPause();
  t.wait(0.4_s);
  t.tap(PadButton::up);  // more gold
  t.tap(PadButton::a);
  ASSERT_EQ(t.game.count<objKeyExchange>(), 1);
  EXPECT_FALSE(t.the<obj_menu_pause>().visible);

  t.tap(PadButton::a);
  EXPECT_EQ(t.game.keys, 1);
  EXPECT_EQ(t.game.coins, 100);
  EXPECT_EQ(selectedLabel(t), t.text("moregold"));  // the hidden menu kept still

  t.tap(PadButton::b);
  EXPECT_EQ(t.game.count<objKeyExchange>(), 1);  // for a quarter second
  t.wait(0.3_s);
  EXPECT_EQ(t.game.count<objKeyExchange>(), 0);
  EXPECT_TRUE(t.the<obj_menu_pause>().visible);
  EXPECT_TRUE(t.game.pause);
  EXPECT_EQ(selectedLabel(t), t.text("moregold"));
}

TEST(KeyExchange, GoldTradedStaysWithTheHeroWhenTheStageIsLeft) {
  InStage t("HeroCoins=20\nKeys=4");
  openExchange(t);
  t.click<btn_convert>();
  t.click<btn_ex_close>();
  // The pause menu's planks can be used again only when the exchange has closed.
  t.wait(0.3_s);
  t.click<obj_pause_town>();
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  // Leaving from the pause menu costs nothing: the 20 gold and the 100 from the trade are all
  // still there.
  EXPECT_EQ(t.game.coins, 120);
  EXPECT_EQ(t.saved("HeroCoins"), 120);
  EXPECT_EQ(t.saved("Keys"), 3);
}

TEST(KeyExchange, InTheTownItShowsThePurseAndHandsTheTownBackWhenItCloses) {
  TestGame t("HeroCoins=77\nKeys=5");
  t.enter(Room::rm_town_hd);
  int handedBack = 0;
  // In the town there is no pause menu to return to, so the window takes a function to call when
  // it closes; it must be called exactly once.
  t.game.spawn<objKeyExchange>(roomCentre, [&handedBack] { ++handedBack; });
  t.tick();
  EXPECT_EQ(t.timesDrawn(spr_town_keys), 2);
  EXPECT_TRUE(t.shows("77"));
  EXPECT_TRUE(t.shows("5"));

  t.click<btn_convert>();
  EXPECT_EQ(t.game.coins, 177);
  EXPECT_EQ(t.saved("HeroCoins"), 177);
  EXPECT_TRUE(t.shows("177"));
  EXPECT_FALSE(t.game.pause);

  t.click<btn_ex_close>();
  t.wait(0.3_s);
  EXPECT_EQ(t.game.count<objKeyExchange>(), 0);
  EXPECT_EQ(handedBack, 1);
}

}  // namespace
}  // namespace drel
