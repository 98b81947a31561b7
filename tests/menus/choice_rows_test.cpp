#include "framework/notice.h"
#include "menus/main_menu/main_buttons.h"
#include "tests/menus/menu_hands.h"

namespace drel {
namespace {

// The main menu with the mode row open, or the hero row after quest.
void openRow(TestGame& t, bool heroRow) {
  t.enter(Room::rm_mainmenu_hd);
  t.click<btn_Play>();
  ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
  if (!heroRow) return;
  t.click(offer(t, "quest"));
  ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
}

// On a new save only quest and the hero can be chosen; only slayer says why.
TEST(ChoiceRows, ANewSaveRefusesEveryLockedChoice) {
  struct Case {
    bool heroRow;
    const char* offer;
    bool notice;
  };
  for (const Case& c : {Case{false, "slayer", true}, Case{false, "rampage", false},
                        Case{true, "ninja", false}, Case{true, "caster", false}}) {
    SCOPED_TRACE(c.offer);
    TestGame t;
    openRow(t, c.heroRow);
    const Mode mode = t.game.gamemode;
    const Hero hero = t.game.gamecharacter;
    const int clicks = t.timesPlayed(snd_click);

    for (int i = 0; i < 2; ++i) t.click(offer(t, c.offer));
    t.wait(1_s);
    EXPECT_EQ(t.timesPlayed(snd_cancel), 2);
    EXPECT_EQ(t.timesPlayed(snd_click), clicks);
    EXPECT_EQ(t.game.gamemode, mode);
    EXPECT_EQ(t.game.gamecharacter, hero);
    EXPECT_TRUE(t.shows(t.text("locked")));
    EXPECT_EQ(t.game.count<objUnlocked>() > 0, c.notice);
    if (c.notice) {
      EXPECT_EQ(t.the<objUnlocked>().mid, t.text("ad9"));
    }
    // The row stays, and what is open can still be chosen.
    EXPECT_EQ(t.game.count<objCharacterButtons>(), c.heroRow ? 1 : 0);
    EXPECT_EQ(t.game.count<objModeButtons>(), c.heroRow ? 0 : 1);
    EXPECT_EQ(t.game.room(), Room::rm_mainmenu_hd);
  }
}

// Clicks on an open choice before it leads on are silent and start the half second over.
TEST(ChoiceRows, AChoiceLeadsOnHalfASecondAfterItsLastClick) {
  TestGame t;
  openRow(t, false);
  const int clicks = t.timesPlayed(snd_click);
  t.click(offer(t, "quest"));
  t.wait(0.3_s);
  t.click(offer(t, "quest"));
  EXPECT_EQ(t.timesPlayed(snd_click), clicks + 1);
  t.wait(0.3_s);
  EXPECT_EQ(t.game.count<objCharacterButtons>(), 0);
  EXPECT_TRUE(t.waitFor<objCharacterButtons>(0.3_s));
}

// Of two choices made in quick succession, only the later leads on.
TEST(ChoiceRows, TheLaterOfTwoQuickChoicesLeadsOn) {
  TestGame t("Lockmode1=0");
  openRow(t, false);
  t.click(offer(t, "quest"));
  t.click(offer(t, "rampage"));
  ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
  EXPECT_EQ(t.game.gamemode, Mode::rampage);
  EXPECT_EQ(t.game.gamecharacter, Hero::dragon);
}

// Up and left step back, down and right forward, round both ends; A takes the selection.
TEST(ChoiceRows, EveryDirectionStepsThroughTheRow) {
  TestGame t;
  t.plugInPad();
  openRow(t, true);
  struct Step {
    PadButton button;
    const char* lands;
  };
  for (const Step& s : {Step{PadButton::up, "caster"}, Step{PadButton::up, "ninja"},
                        Step{PadButton::right, "caster"}, Step{PadButton::down, "hero"},
                        Step{PadButton::left, "caster"}, Step{PadButton::right, "hero"}}) {
    t.tap(s.button);
    EXPECT_EQ(selectedLabel(t), t.text(s.lands));
  }
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
  EXPECT_EQ(t.game.gamecharacter, Hero::hero);
}

TEST(ChoiceRows, AHeroChosenBringsItsOwnProgress) {
  TestGame t("Lockninja=0\nNinjaCoins=340\nNinjaLevel=6\nNinjaXP=6500\nHeroCoins=10");
  openRow(t, true);
  // The buttons show from their second frame.
  EXPECT_FALSE(t.shows("LvL. 7"));
  t.tick();
  EXPECT_TRUE(t.shows("LvL. 7"));
  t.click(offer(t, "ninja"));
  EXPECT_EQ(t.game.gamecharacter, Hero::ninja);
  EXPECT_EQ(t.game.coins, 340);
  EXPECT_EQ(t.game.lvl, 6);
  EXPECT_EQ(t.game.xp, 6500);
}

}  // namespace
}  // namespace drel
