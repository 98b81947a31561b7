#include "menus/main_menu/languages.h"

#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"
#include "tests/menus/menu_hands.h"

namespace drel {
namespace {

constexpr const char* ownNames[] = {"English",   "Deutsch", "Español", "Français", "Italiano",
                                    "Português", "Русский", "日本語",  "한국어",   "中文"};

void openLanguages(TestGame& t) {
  t.click<btn_Settings>();
  ASSERT_TRUE(t.waitFor<btn_Lang>(1_s));
  t.click<btn_Lang>();
  ASSERT_TRUE(t.waitFor<objMainLangs>(1_s));
  t.tick();
}

// Whichever language is current, each is named in its own script, in the order of its number.
TEST(Languages, EachIsNamedInItsOwnScriptWhicheverIsCurrent) {
  for (const Language& current : languages) {
    SCOPED_TRACE(current.code);
    TestGame t;
    t.enter(Room::rm_mainmenu_hd);
    t.game.setLanguage(current);
    openLanguages(t);
    std::vector<const LanguageButton*> buttons;
    for (const LanguageButton& button : t.game.all<LanguageButton>()) buttons.push_back(&button);
    ASSERT_EQ(buttons.size(), std::size(ownNames));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->choice.laid, static_cast<int>(i) + 1);
      EXPECT_EQ(buttons[i]->text, ownNames[i]);
      EXPECT_TRUE(t.shows(ownNames[i])) << ownNames[i];
    }
    EXPECT_EQ(t.timesLogged("Open Languages"), 1);
  }
}

// The panel stands on two posts of its own under its columns, in place of the menu's one.
TEST(Languages, ThePanelStandsOnTwoPostsThatGoWithIt) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  const obj_post& own = t.the<obj_post>();
  const Vec2 ownPlace = own.position;
  openLanguages(t);
  EXPECT_FALSE(own.visible);
  std::vector<Vec2> shown;
  for (const obj_post& post : t.game.all<obj_post>()) {
    if (post.visible) shown.push_back(post.position);
  }
  const Vec2 anchor = _menuController::anchor;
  EXPECT_EQ(shown, (std::vector<Vec2>{{anchor.x - 300, ownPlace.y}, {anchor.x + 300, ownPlace.y}}));

  // Back leads to the main buttons, not to the settings.
  t.click<btn_Back>();
  ASSERT_TRUE(t.waitFor<objMainButtons>(1_s));
  EXPECT_EQ(t.game.count<objMainSettingsButtons>(), 0);
  EXPECT_EQ(t.game.count<obj_post>(), 1);
  EXPECT_TRUE(own.visible);
  EXPECT_TRUE(t.the<p_logo>().visible);
}

// A choice by the pad switches every text and the font; the settings come back a frame later,
// on their first plank and in the new language. The choice is not saved.
TEST(Languages, AChoiceSwitchesEveryTextAndReopensTheSettings) {
  TestGame t;
  t.plugInPad();
  t.enter(Room::rm_mainmenu_hd);
  openLanguages(t);
  for (int i = 0; i < 6; ++i) t.tap(PadButton::down);
  EXPECT_EQ(selectedLabel(t), "Русский");
  const int writes = t.platform.disk.writes;
  t.pad().set(PadButton::a, true);
  t.tick();
  t.pad().set(PadButton::a, false);
  t.tick();
  EXPECT_EQ(t.game.texts.language().code, "ru");
  EXPECT_EQ(t.timesLogged("Set Language UI = ru"), 1);
  EXPECT_TRUE(t.platform.screen.loadedFonts.contains("ru.ttf"));
  EXPECT_EQ(t.game.count<objMainLangs>(), 0);
  EXPECT_EQ(t.game.count<objMainSettingsButtons>(), 0);
  t.tick();
  ASSERT_EQ(t.game.count<objMainSettingsButtons>(), 1);
  EXPECT_EQ(selectedLabel(t), t.text("windowed"));
  EXPECT_EQ(t.text("windowed"), "Весь экран");
  EXPECT_TRUE(t.shows("Весь экран"));
  EXPECT_EQ(t.platform.disk.writes, writes);
}

}  // namespace
}  // namespace drel
