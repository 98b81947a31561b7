/*
 * Opens the merchant's shop in a stage and checks prices, buying, selection and the ways out.
 * Prices and names come from the hero's stored values when the shop opens and hold until it
 * closes, so a test sets the save or the health before opening. With the mouse a first tap on a
 * tile selects and describes it and the next one buys; the pad's A buys the selected tile at once.
 * The fight is paused throughout, and the shop hides itself while the key exchange is open over
 * it.
 */
#include "stage/windows/merchant.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/texts.h"
#include "stage/windows/key_exchange.h"
#include "stage/windows/stage_menu.h"
#include "tests/stage/window_hands.h"

namespace drel {
namespace {

// The first word of the hero's keys in the save.
std::string_view heroName(Hero hero) {
  // The order must follow the Hero values, which start at 1: the first hero takes index 0. A hero
  // added without a name here would read past the end.
  constexpr std::array<std::string_view, 4> names{"Hero", "Ninja", "Mage", "Dragon"};
  return names[static_cast<int>(hero) - 1];
}

bool shopOpen(TestGame& t) { return t.game.count<obj_merchant_ui>() == 1; }

TEST(Merchant, PricesNamesAndSoldOutTilesFollowTheHerosStoredValues) {
  struct Case {
    Hero hero;
    std::string_view save;
    Ware ware;
    std::string_view name;  // its text key, or what it shows
    int cost;
    // Left out in most rows, which then expect the ware to be on sale.
    bool soldOut = false;
  };
  // Most prices climb in even steps with the stored value: max health costs 125 more for every 2
  // points from 10, so 12 gives 250 and 24 gives 1000; boots cost 150 for each point above 5, the
  // ring 200 per point of luck. The potion follows max health, 150 at 10 and 275 at 20. A sold-out
  // tile still carries a price. Weapons and stars don't sell out: past the last one the offer goes
  // back to an early one at a low price.
  const Case cases[] = {
      {Hero::hero, "HeroHealth=10", Ware::maxhp, "maxhp", 125},
      {Hero::hero, "HeroHealth=12", Ware::maxhp, "maxhp", 250},
      {Hero::hero, "HeroHealth=20", Ware::maxhp, "maxhp", 750},
      {Hero::hero, "HeroHealth=24", Ware::maxhp, "maxhp", 1000},
      {Hero::hero, "HeroHealth=40", Ware::maxhp, "maxhp", 2000, true},
      {Hero::hero, "HeroHealth=10", Ware::potion, "potion", 150},
      {Hero::hero, "HeroHealth=20", Ware::potion, "potion", 275},
      {Hero::hero, "HeroHealth=40", Ware::potion, "potion", 525},
      {Hero::hero, "HeroSpeed=6", Ware::boots, "boots", 150},
      {Hero::hero, "HeroSpeed=7", Ware::boots, "boots", 300},
      {Hero::hero, "HeroSpeed=11", Ware::boots, "boots", 900},
      {Hero::hero, "HeroSpeed=12", Ware::boots, "boots", 1050, true},
      {Hero::hero, "HeroLuck=1", Ware::ring, "ring", 200},
      {Hero::hero, "HeroLuck=5", Ware::ring, "ring", 1000},
      {Hero::hero, "HeroLuck=6", Ware::ring, "ring", 1200, true},
      {Hero::hero, "HeroBonus=0", Ware::armor, "armor", 250},
      {Hero::hero, "HeroBonus=5", Ware::armor, "armor", 1500},
      {Hero::hero, "HeroBonus=6", Ware::armor, "armor", 1750, true},
      {Hero::hero, "HeroWeapon=1", Ware::weapon, "longsword", 200},
      {Hero::hero, "HeroWeapon=4", Ware::weapon, "dragonslayer", 1500},
      {Hero::hero, "HeroWeapon=5", Ware::weapon, "longsword", 100},
      {Hero::hero, "HeroWeapon=0", Ware::weapon, "shortsword", 100},
      {Hero::ninja, "NinjaWeapon=3", Ware::weapon, "dualkatanas", 1000},
      {Hero::ninja, "NinjaWeapon=4", Ware::weapon, "glaive", 100},
      {Hero::ninja, "NinjaBonus=2", Ware::stars, "throwingstar", 500},
      {Hero::ninja, "NinjaBonus=3", Ware::stars, "shuriken", 750},
      {Hero::ninja, "NinjaBonus=4", Ware::stars, "ninjastar", 250},
      {Hero::mage, "MageWeapon=2", Ware::weapon, "windwand", 600},
      {Hero::mage, "MageWeapon=3", Ware::weapon, "frostwand", 1200},
      {Hero::mage, "MageWeapon=5", Ware::weapon, "flamewand", 100},
      {Hero::mage, "MageBonus=1", Ware::bubble, "bub", 200},
      {Hero::mage, "MageBonus=4", Ware::bubble, "bub", 800},
      {Hero::mage, "MageBonus=5", Ware::bubble, "bub", 1000, true},
      {Hero::dragon, "DragonWeapon=2", Ware::weapon, "dragonfire3", 500},
      {Hero::dragon, "DragonWeapon=4", Ware::weapon, "dragonfire1", 100},
      {Hero::dragon, "DragonBonus=5", Ware::power, "power", 1250},
      {Hero::dragon, "DragonBonus=6", Ware::power, "power", 1500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.save) + " " + std::string(c.name));
    // The save is read when the stage starts, so each row needs a stage of its own.
    InStage t(c.save, c.hero);
    t.openShop();
    const p_btn_merchant& tile = t.tile(c.ware);
    EXPECT_EQ(tile.cost, c.cost);
    EXPECT_EQ(tile.sold_out, c.soldOut);
    EXPECT_EQ(tile.text, t.text(c.name));
    // The tick draws the tiles, so that the text below can be found. A sold-out tile must show
    // that notice in place of its price.
    t.tick();
    EXPECT_TRUE(t.shows(c.soldOut ? t.text("gs_sold_out") : withNumber(t.text("m_gold"), c.cost)));
  }
}

TEST(Merchant, TheDragonsThirdFireIsTheSecondInfernoAndSaysWhatItDoes) {
  InStage t("DragonWeapon=3", Hero::dragon);
  t.openShop();
  // The third fire shares its text with the one before, which a hero at 2 is offered without a
  // number; the added 2 tells them apart.
  EXPECT_EQ(t.tile(Ware::weapon).text, t.text("dragonfire3") + " 2");
  EXPECT_EQ(t.tile(Ware::weapon).desc, t.text("dragonfire3desc"));
  EXPECT_EQ(t.tile(Ware::weapon).cost, 1000);
  EXPECT_EQ(t.tile(Ware::power).desc, t.text("rampage") + " " + t.text("power"));
}

TEST(Merchant, TheShopHoldsTheFightAndShowsTheMaxHealthTileToBeginWith) {
  InStage t("HeroCoins=1000");
  t.openShop();
  ASSERT_TRUE(shopOpen(t));
  EXPECT_TRUE(t.game.pause);
  EXPECT_TRUE(t.game.merchant);
  EXPECT_FALSE(t.game.showLVLup);
  EXPECT_EQ(t.timesLogged("Open Merchant"), 1);
  // The description is drawn as two lines, so its halves are looked for separately, and the assert
  // makes sure that there is a second half.
  const SplitText lines = splitAtLineBreak(t.text("maxhpdesc"));
  ASSERT_FALSE(lines.rest.empty());
  EXPECT_TRUE(t.shows(lines.first));
  EXPECT_TRUE(t.shows(lines.rest));
  EXPECT_EQ(t.timesDrawn(spr_m_selected), 1);
  for (const std::string_view key : {"buy", "back", "moregold"}) {
    EXPECT_TRUE(t.shows(t.text(key))) << key;
  }
  // The badge is out, and a second shop does not open.
  t.game.showLVLup = true;
  t.tap(Key::shift);
  EXPECT_EQ(t.game.count<obj_merchant_ui>(), 1);
}

// However long the names, each keeps to its slot: clear of its neighbours, and the end tiles'
// clear of the window's brass border, which stands 470 from the shop's middle.
TEST(Merchant, LongNamesKeepToTheirSlotsAndOffTheWindowsBorder) {
  InStage t("HeroCoins=1000");
  t.openShop();
  ASSERT_TRUE(shopOpen(t));
  std::vector<p_btn_merchant*> shelf;
  for (p_btn_merchant& tile : t.game.all<p_btn_merchant>()) {
    // The exit is a tile of the same base type but does not stand on the shelf, so it is left out
    // of the six.
    if (tile.tid == Ware::exit) continue;
    // The lengths run from 12 to 17 letters, so no two names are alike and each drawn line can be
    // matched to its tile.
    tile.text = std::string(12 + shelf.size(), 'w');
    shelf.push_back(&tile);
  }
  ASSERT_EQ(shelf.size(), 6u);
  // The walk below compares each name with the one to its left, so the tiles must be in order from
  // left to right.
  std::ranges::sort(shelf, {}, [](const p_btn_merchant* tile) { return tile->position.x; });
  t.tick();
  // Positions in the room are turned into positions on the screen, where the drawn lines are
  // recorded; the view's left edge has to be taken off as well.
  const double zoom = screenSize.x / roomW;
  const double middle = t.the<obj_merchant_ui>().position.x * zoom - t.game.view.left * zoom;
  const double border = 470 * scale * zoom;
  double lastEnd = middle - border;
  for (const p_btn_merchant* tile : shelf) {
    SCOPED_TRACE(tile->text);
    const auto& lines = t.platform.screen.lines;
    // The search runs backwards to find the latest drawing of the name.
    const auto name = std::ranges::find(lines.rbegin(), lines.rend(), tile->text,
                                        &RecordingVideo::DrawnLine::text);
    ASSERT_NE(name, lines.rend());
    // Half the width of a centred name, counting a letter as half the font size wide: 12 letters
    // reach 3 font sizes to either side before scaling.
    const double half = static_cast<double>(tile->text.size()) * fontSize / 4 * name->look.scale.x;
    // For the first tile lastEnd is the left border, afterwards the right end of the name before
    // it; 8 room units must stay free in both cases.
    EXPECT_GT(name->at.x - half, lastEnd + 8 * zoom);
    lastEnd = name->at.x + half;
  }
  EXPECT_LT(lastEnd, middle + border - 8 * zoom);
}

TEST(Merchant, TheFirstTapTellsWhatAWareIsAndTheNextBuysIt) {
  InStage t("HeroCoins=1000");
  t.openShop();
  // Max health is described from the opening on, yet the first tap on it must still not buy.
  t.click(t.tile(Ware::maxhp));
  EXPECT_EQ(t.game.coins, 1000);

  t.click(t.tile(Ware::maxhp));
  // The price at 10 health is 125, which leaves 875, and the purchase adds 2 points.
  EXPECT_EQ(t.game.coins, 875);
  EXPECT_EQ(t.hero().maxhealth, 12);
  const AnalyticsEvent::Values bought{{"Character", 1}, {"Keys", 0}, {"Gold", 875}, {"Level", 0}};
  EXPECT_EQ(t.logged("Merchant Buy HP"), bought);
  t.tick();
  EXPECT_EQ(t.saved("HeroCoins"), 875);
  EXPECT_EQ(t.saved("HeroHealth"), 12);

  // Boots, the ring, the boots again: each only described, until the boots' second tap.
  for (const Ware ware : {Ware::boots, Ware::ring, Ware::boots}) {
    t.click(t.tile(ware));
    EXPECT_EQ(t.the<obj_merchant_ui>().lastselected, ware);
  }
  EXPECT_EQ(t.game.coins, 875);
  EXPECT_TRUE(t.shows(splitAtLineBreak(t.text("bootsdesc")).rest));
  // The second tap in a row on the boots buys them for 300. Their earlier tap did not count,
  // because the ring was chosen in between.
  t.click(t.tile(Ware::boots));
  EXPECT_EQ(t.game.coins, 575);
}

TEST(Merchant, ABoughtWareIsSoldOutForTheRestOfTheVisit) {
  InStage t("HeroCoins=1000");
  t.openShop();
  t.buy(Ware::maxhp);
  ASSERT_EQ(t.game.coins, 875);
  EXPECT_TRUE(t.tile(Ware::maxhp).sold_out);
  // Another tile is chosen first, so the later tries at max health start afresh and are not just a
  // repeated tap. The sold-out tile can't even be selected, which is why the potion is still the
  // last one at the end.
  t.click(t.tile(Ware::potion));
  t.buy(Ware::maxhp);
  t.buy(Ware::maxhp);
  EXPECT_EQ(t.game.coins, 875);
  EXPECT_EQ(t.timesLogged("Merchant Buy HP"), 1);
  EXPECT_TRUE(t.shows(t.text("gs_sold_out")));
  EXPECT_EQ(t.the<obj_merchant_ui>().lastselected, Ware::potion);
}

TEST(Merchant, ThePadBuysTheChosenWareAtOnceAndStepsRoundTheShelf) {
  InStage t("HeroCoins=1000", Hero::hero, true);
  t.openShop();
  // No first tap is needed here: max health is selected on opening, and A buys it.
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.coins, 875);

  // Sounds are counted from here, so those made earlier don't matter.
  const int moves = t.timesPlayed(snd_menu_move);
  t.tap(PadButton::right);
  EXPECT_EQ(t.the<obj_merchant_ui>().lastselected, Ware::weapon);
  EXPECT_TRUE(t.shows(splitAtLineBreak(t.text("longsworddesc")).first));
  t.tap(PadButton::left);
  // From the weapon the first left goes back to max health, the second passes the end of the shelf
  // to the ring.
  t.tap(PadButton::left);
  EXPECT_EQ(t.the<obj_merchant_ui>().lastselected, Ware::ring);
  // The stick steps like the arrows and wraps the other way, from the ring to max health.
  push(t, {0.9, 0});
  EXPECT_EQ(t.the<obj_merchant_ui>().lastselected, Ware::maxhp);
  push(t, {0, 0.9});  // up and down do nothing
  t.tap(PadButton::up);
  EXPECT_EQ(t.the<obj_merchant_ui>().lastselected, Ware::maxhp);
  // Four steps were made: right, left, left and the stick. The pushes up and down add no sound.
  EXPECT_EQ(t.timesPlayed(snd_menu_move), moves + 4);

  // A sold-out ware is not bought twice, though A still sounds; A on the next buys it.
  const int clicks = t.timesPlayed(snd_click, 1);
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.coins, 875);
  EXPECT_EQ(t.timesPlayed(snd_click, 1), clicks + 1);
  t.tap(PadButton::right);
  t.tap(PadButton::a);
  // The longsword costs 200 of the 875, and the weapon goes from 1 to 2.
  EXPECT_EQ(t.game.coins, 675);
  EXPECT_EQ(t.game.stat(Stat::Weapon), 2);

  const int cancels = t.timesPlayed(snd_cancel);
  // The two click sounds are told apart by their second argument: 1 was counted for A on a tile, 0
  // is counted for the exit.
  const int exitClicks = t.timesPlayed(snd_click, 0);
  t.tap(PadButton::b);
  EXPECT_FALSE(shopOpen(t));
  EXPECT_EQ(t.timesPlayed(snd_cancel), cancels + 1);
  EXPECT_EQ(t.timesPlayed(snd_click, 0), exitClicks + 1);  // the way out's own click
  EXPECT_FALSE(t.game.pause);
  EXPECT_FALSE(t.game.merchant);
}

TEST(Merchant, EveryWareChangesTheHeroAndTheSaleIsSaved) {
  struct Case {
    Hero hero;
    std::string_view save;
    Ware ware;
    std::string key;
    int after;
    std::string_view event;
  };
  // Most wares raise their value by one, max health by two. Where the offer has gone round, the
  // value is set to that of the ware sold: weapon 5 becomes 2, the stars go from 4 to 2, and the
  // dragon's fire goes from 4 to 1.
  const Case cases[] = {
      {Hero::hero, "HeroHealth=10", Ware::maxhp, "HeroHealth", 12, "Merchant Buy HP"},
      {Hero::hero, "HeroWeapon=1", Ware::weapon, "HeroWeapon", 2, "Merchant Buy Weapon"},
      {Hero::hero, "HeroWeapon=5", Ware::weapon, "HeroWeapon", 2, "Merchant Buy Weapon"},
      {Hero::hero, "HeroBonus=0", Ware::armor, "HeroBonus", 1, "Merchant Buy Armour"},
      {Hero::hero, "HeroSpeed=7", Ware::boots, "HeroSpeed", 8, "Merchant Buy Boots"},
      {Hero::hero, "HeroLuck=1", Ware::ring, "HeroLuck", 2, "Merchant Buy Luck"},
      {Hero::ninja, "NinjaBonus=1", Ware::stars, "NinjaBonus", 2, "Merchant Buy Stars"},
      {Hero::ninja, "NinjaBonus=4", Ware::stars, "NinjaBonus", 2, "Merchant Buy Stars"},
      {Hero::ninja, "NinjaWeapon=3", Ware::weapon, "NinjaWeapon", 4, "Merchant Buy Weapon"},
      {Hero::mage, "MageBonus=1", Ware::bubble, "MageBonus", 2, "Merchant Buy Bubble"},
      {Hero::mage, "MageWeapon=2", Ware::weapon, "MageWeapon", 3, "Merchant Buy Weapon"},
      {Hero::dragon, "DragonBonus=1", Ware::power, "DragonBonus", 2, "Merchant Buy Power"},
      {Hero::dragon, "DragonWeapon=4", Ware::weapon, "DragonWeapon", 1, "Merchant Buy Weapon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.save) + " " + c.key);
    // The gold is stored under the hero's own name, so it has to be set and read back under that
    // key.
    const std::string coins = std::string(heroName(c.hero)) + "Coins";
    InStage t(std::string(c.save) + "\n" + coins + "=5000", c.hero);
    t.openShop();
    // Read before the sale, as the price that the purchase is expected to take.
    const int cost = t.tile(c.ware).cost;
    t.buy(c.ware);
    t.tick();
    EXPECT_EQ(t.saved(c.key), c.after);
    EXPECT_EQ(t.game.coins, 5000 - cost);
    EXPECT_EQ(t.saved(coins), 5000 - cost);
    EXPECT_EQ(t.timesLogged(c.event), 1);
  }
}

TEST(Merchant, APotionHealsFullyAtItsPriceWhateverTheHealth) {
  // At 10 the hero is already at full health, and the potion is sold all the same. Both cost 150,
  // because the price goes by max health and not by what is missing.
  for (const int health : {3, 10}) {
    SCOPED_TRACE(health);
    InStage t("HeroCoins=1000");
    t.game.health = health;
    t.openShop();
    t.buy(Ware::potion);
    EXPECT_EQ(t.game.coins, 850);
    EXPECT_EQ(t.game.health, t.hero().maxhealth);
    EXPECT_EQ(t.timesLogged("Merchant Buy Potion"), 1);
    EXPECT_TRUE(t.tile(Ware::potion).sold_out);
  }
}

TEST(Merchant, TooLittleGoldIsRefusedAndTheWareStaysOnSale) {
  // One coin short of the 125 that max health costs at 10 points.
  InStage t("HeroCoins=124");
  t.openShop();
  t.buy(Ware::maxhp);
  EXPECT_EQ(t.game.coins, 124);
  EXPECT_EQ(t.hero().maxhealth, 10);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
  EXPECT_FALSE(t.tile(Ware::maxhp).sold_out);
  EXPECT_TRUE(shopOpen(t));

  t.game.coins += 1;
  // One click is enough: the refused try left the tile selected, so this tap counts as the second.
  t.click(t.tile(Ware::maxhp));
  EXPECT_EQ(t.game.coins, 0);
  EXPECT_EQ(t.hero().maxhealth, 12);
}

TEST(Merchant, PricesHoldForTheVisitAndTheNextVisitPricesAnew) {
  InStage t("HeroCoins=5000");
  t.openShop();
  t.buy(Ware::maxhp);
  t.buy(Ware::ring);
  t.game.health = 1;
  t.buy(Ware::potion);
  // The potion still costs 150, although max health has risen to 12 by the time it is bought;
  // priced anew it would be 175.
  EXPECT_EQ(t.game.coins, 5000 - 125 - 200 - 150);

  t.tap(PadButton::b);  // no pad: the exit closes the shop
  t.click<btn_merchant_exit>();
  t.click<btn_merchant_exit>();
  ASSERT_FALSE(shopOpen(t));
  EXPECT_FALSE(t.game.pause);
  t.openShop();
  // Now the stored values count again: 12 health gives 250 and a potion at 175, and luck 2 gives
  // 400.
  EXPECT_EQ(t.tile(Ware::maxhp).cost, 250);
  EXPECT_EQ(t.tile(Ware::potion).cost, 175);
  EXPECT_EQ(t.tile(Ware::ring).cost, 400);
}

TEST(Merchant, TheExitShowsToTheMouseAloneAndClosesOnItsSecondTap) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "pad" : "mouse");
    InStage t("", Hero::hero, withPad);
    t.openShop();
    EXPECT_EQ(t.timesDrawn(spr_plate), withPad ? 0 : 1);
    // The exit follows the same rule as the wares, a tap to describe it and another to use it,
    // even with a pad, when its plate isn't drawn.
    t.click<btn_merchant_exit>();
    EXPECT_TRUE(shopOpen(t));
    EXPECT_TRUE(t.shows(splitAtLineBreak(t.text("exitdesc")).rest));
    t.click<btn_merchant_exit>();
    EXPECT_FALSE(shopOpen(t));
    // The tiles are objects of their own and must go with the shop, or they would be left standing
    // in the stage.
    EXPECT_EQ(t.game.count<p_btn_merchant>(), 0);
    EXPECT_FALSE(t.game.merchant);
  }
}

TEST(Merchant, ItsMoreGoldButtonShowsOnlyAfterAVisitToTheKeyExchange) {
  InStage t("Keys=2", Hero::hero, true);
  t.openShop();
  // The plank exists from the start but is hidden; the pad's X opens the exchange without it.
  EXPECT_FALSE(t.the<obj_pause_exchange>().visible);
  EXPECT_FALSE(t.shows(t.text("convert")));
  t.tap(PadButton::x);
  ASSERT_EQ(t.game.count<objKeyExchange>(), 1);
  EXPECT_FALSE(t.the<obj_merchant_ui>().visible);
  // The tiles have to be hidden along with the window, as they are drawn on their own account.
  EXPECT_FALSE(t.tile(Ware::maxhp).visible);

  t.tap(PadButton::b);
  t.wait(0.3_s);
  ASSERT_EQ(t.game.count<objKeyExchange>(), 0);
  EXPECT_TRUE(t.the<obj_merchant_ui>().visible);
  EXPECT_TRUE(t.the<obj_pause_exchange>().visible);
  // The plank must also work once it shows, so the mouse opens the exchange a second time.
  t.click<obj_pause_exchange>();
  EXPECT_EQ(t.game.count<objKeyExchange>(), 1);
}

}  // namespace
}  // namespace drel
