#include "menus/town_popups/hire_popup.h"

#include "framework/notice.h"
#include "tests/town_popups/popup_hands.h"

namespace drel {
namespace {

p_hirebutton& portrait(TestGame& t, const char* nameKey) {
  for (p_hirebutton& button : t.game.all<p_hirebutton>()) {
    if (button.text == t.text(nameKey)) return button;
  }
  throw std::runtime_error(std::string("no portrait of ") + nameKey);
}

// The description of the hero shown, as the popup writes it: its first line stands out.
bool showsDescriptionOf(TestGame& t, const char* key) {
  const SplitText description = splitAtLineBreak(t.text(key));
  return t.shows(description.first) && t.shows(description.rest);
}

// It opens on the ninja, marked by the pointer, and hires nobody.
TEST(HirePopup, OpensOnTheNinjaAndHiresNobody) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "pad" : "mouse");
    TestGame t("Keys=100");
    enterTown(t, withPad);
    if (withPad) {
      // The release of A that opens it does not buy.
      openByPad(t, "btn_hire_name");
    } else {
      openHirePopup(t.game);
      t.tick();
    }
    auto& popup = t.the<inn_popup>();
    t.wait(1_s);
    EXPECT_EQ(popup.selected, 1);
    EXPECT_TRUE(showsDescriptionOf(t, "ninjaunlock"));
    EXPECT_EQ(t.the<objPointerSmall>().position, portrait(t, "ninja").position - scaled(125, 0));
    EXPECT_EQ(t.game.keys, 100);
    EXPECT_EQ(t.timesLogged("Opened Hire"), 1);
    EXPECT_EQ(t.timesLogged("Unlock Ninja"), 0);
    EXPECT_TRUE(t.shows("x25"));
    EXPECT_TRUE(t.shows("x50"));
  }
}

// With 30 keys the ninja is hired and saved; the mage then costs more than is left.
TEST(HirePopup, KeysHireTheShownHeroOnceAndTheSaveKeepsIt) {
  TestGame t("Keys=30");
  openInTown<inn_popup>(t, openHirePopup);
  t.click<objInnBuy>();
  EXPECT_EQ(t.game.keys, 30);
  t.wait(0.25_s);
  EXPECT_EQ(t.game.keys, 5);
  EXPECT_EQ(t.saved("Keys"), 5);
  EXPECT_EQ(t.saved("Lockninja"), 0);
  const AnalyticsEvent::Values keysLeft{{"Keys Left", 5}};
  EXPECT_EQ(t.logged("Unlock Ninja"), keysLeft);
  EXPECT_EQ(t.the<objUnlocked>().what, t.text("ninja"));
  EXPECT_EQ(t.the<objUnlocked>().mid, " ");
  t.tick();
  EXPECT_FALSE(portrait(t, "ninja").locked());
  EXPECT_EQ(t.timesDrawn(spr_lock_border), 2);

  // Hired already, or too dear: the buy button's click is all that is heard.
  for (const char* hero : {"ninja", "caster"}) {
    SCOPED_TRACE(hero);
    t.wait(0.5_s);
    t.click(portrait(t, hero));
    const int cancels = t.timesPlayed(snd_cancel);
    t.click<objInnBuy>();
    t.wait(0.5_s);
    EXPECT_EQ(t.game.keys, 5);
    EXPECT_EQ(t.timesPlayed(snd_cancel), cancels);
  }
  EXPECT_EQ(t.saved("Lockmage"), 1);
  EXPECT_EQ(t.timesLogged("Unlock Ninja"), 1);
  EXPECT_EQ(t.timesLogged("Unlock Mage"), 0);
}

// Up shows the next hero and down the one before; each press of A hires the shown hero once, a
// quarter second later. Hiring the dragon opens the rampage mode.
TEST(HirePopup, ThePadShowsEachHeroAndHiresTheDragon) {
  TestGame t("Keys=60");
  auto& popup = openInTown<inn_popup>(t, openHirePopup, true);
  struct Step {
    PadButton button;
    int shows;
    const char* description;
  };
  for (const Step& s :
       {Step{PadButton::up, 2, "mageunlock"}, Step{PadButton::down, 1, "ninjaunlock"},
        Step{PadButton::down, 3, "dragonunlock"}, Step{PadButton::right, 1, "ninjaunlock"},
        Step{PadButton::left, 3, "dragonunlock"}}) {
    t.tap(s.button);
    EXPECT_EQ(popup.selected, s.shows);
    EXPECT_TRUE(showsDescriptionOf(t, s.description)) << s.description;
  }
  t.tap(PadButton::a);
  t.tap(PadButton::a);
  t.wait(0.5_s);
  EXPECT_EQ(t.game.keys, 10);
  EXPECT_EQ(t.saved("Lockmode1"), 0);
  EXPECT_EQ(t.saved("Lockninja"), 1);
  EXPECT_EQ(t.timesLogged("Unlock Dragon"), 1);
}

// The hero hired is the one shown at the click, not the one shown a quarter second later.
TEST(HirePopup, BuyHiresTheHeroShownAtItsClick) {
  TestGame t("Keys=60");
  openInTown<inn_popup>(t, openHirePopup);
  t.click<objInnBuy>();
  t.click(portrait(t, "dragon"));
  t.wait(0.5_s);
  EXPECT_EQ(t.game.keys, 35);
  EXPECT_EQ(t.saved("Lockninja"), 0);
  EXPECT_EQ(t.saved("Lockmode1"), 1);
}

}  // namespace
}  // namespace drel
