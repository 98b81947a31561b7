#include "menus/main_menu/about.h"

#include <regex>

#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/scenery.h"
#include "menus/main_menu/settings.h"
#include "tests/menus/menu_hands.h"

namespace drel {
namespace {

using Stage = wnd_about::Stage;

void openCredits(TestGame& t) {
  t.enter(Room::rm_mainmenu_hd);
  t.click<btn_Settings>();
  ASSERT_TRUE(t.waitFor<btn_About>(1_s));
  t.click<btn_About>();
  ASSERT_NE(t.game.find<wnd_about>(), nullptr);
}

// The page is all there once the close button shows: about 1 s + 0.2 s + 33 frames + 1 s.
bool waitForThePage(TestGame& t) { return t.waitFor<btn_about_back>(4_s); }

// Each way of closing runs the same closing, and the main buttons come back.
TEST(Credits, OpenAndCloseByAnyWay) {
  enum class Way { mouse, a, start, b };
  for (const Way way : {Way::mouse, Way::a, Way::start, Way::b}) {
    SCOPED_TRACE(static_cast<int>(way));
    TestGame t;
    if (way != Way::mouse) t.plugInPad();
    openCredits(t);
    EXPECT_EQ(t.timesLogged("Open About"), 1);
    EXPECT_EQ(t.game.count<p_MenuBacks>(), 0);
    EXPECT_EQ(t.the<_menuController>().panel(), nullptr);
    EXPECT_FALSE(t.the<obj_post>().visible);
    const p_logo& logo = t.the<p_logo>();
    const int behind = logo.depth;
    EXPECT_GT(behind, t.the<wnd_about>().depth);

    // Pressed before the close button is there, the pad only sounds.
    if (way != Way::mouse) t.tap(PadButton::a);
    ASSERT_TRUE(waitForThePage(t));
    EXPECT_EQ(t.game.count<wnd_about>(), 1);
    EXPECT_LT(logo.depth, t.the<wnd_about>().depth);
    EXPECT_TRUE(t.shows(t.text("accept_gs")));

    switch (way) {
      case Way::mouse:
        t.click<btn_about_back>();
        break;
      case Way::a:
        t.tap(PadButton::a);
        break;
      case Way::start:
        t.tap(PadButton::start);
        break;
      case Way::b:
        t.tap(PadButton::b);
        EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
        break;
    }
    ASSERT_TRUE(t.waitUntil([&t] { return t.the<wnd_about>().stage() == Stage::rollingUp; }, 2_s));
    EXPECT_EQ(logo.depth, behind);
    EXPECT_EQ(t.game.count<btn_about_back>(), 0);
    ASSERT_TRUE(t.waitFor<objMainButtons>(3_s));
    EXPECT_EQ(t.game.count<wnd_about>(), 0);
    EXPECT_TRUE(t.the<obj_post>().visible);
    EXPECT_EQ(selectedLabel(t), t.text("adventure"));
  }
}

// The scroll unrolls in 33 steps and rolls up in 34, and so ends a step narrower than it began.
TEST(Credits, TheScrollRollsUpOneStepFurtherThanItUnrolled) {
  TestGame t;
  openCredits(t);
  const auto middleWidth = [&t] {
    for (const auto& drawn : t.platform.screen.sprites) {
      if (drawn.sprite == &spr_scroll_mid) return drawn.look.scale.x;
    }
    return 0.0;
  };
  std::vector<double> widths;
  bool closed = false;
  ASSERT_TRUE(t.waitUntil(
      [&] {
        widths.push_back(middleWidth());
        btn_about_back* close = t.game.find<btn_about_back>();
        if (close && !std::exchange(closed, true)) close->click();
        return t.game.count<wnd_about>() == 0;
      },
      10_s));
  int widening = 0;
  int narrowing = 0;
  for (std::size_t i = 1; i < widths.size(); ++i) {
    if (widths[i] == 0 || widths[i - 1] == 0) continue;
    widening += widths[i] > widths[i - 1] + 1e-6 ? 1 : 0;
    narrowing += widths[i] < widths[i - 1] - 1e-6 ? 1 : 0;
  }
  EXPECT_EQ(widening, 33);
  EXPECT_EQ(narrowing, 34);
  std::erase(widths, 0.0);
  ASSERT_FALSE(widths.empty());
  EXPECT_LT(widths.back(), widths.front());
}

// A press on the parchment neither sounds nor closes it.
TEST(Credits, APressOnTheScrollDoesNothing) {
  TestGame t;
  openCredits(t);
  ASSERT_TRUE(waitForThePage(t));
  const int clicks = t.timesPlayed(snd_click);
  t.clickAt(roomCentre);
  t.wait(1_s);
  EXPECT_EQ(t.timesPlayed(snd_click), clicks);
  EXPECT_EQ(t.the<wnd_about>().stage(), Stage::open);
}

// An advertisement falls due as the scroll goes, and is shown only if the service has one.
TEST(Credits, ClosingAsksForAnAdvertAndClearsTheRequest) {
  for (const bool available : {false, true}) {
    TestGame t;
    openCredits(t);
    t.platform.adverts.available = available;
    ASSERT_TRUE(waitForThePage(t));
    t.click<btn_about_back>();
    ASSERT_TRUE(t.waitFor<objMainButtons>(4_s));
    EXPECT_EQ(t.platform.adverts.shown, available ? 1 : 0);
    EXPECT_FALSE(t.game.showAd);
  }
}

// In every language the page thanks the game's own developers and the makers of what it uses,
// and names no one else and no web address.
TEST(Credits, ThePageCreditsTheDevelopersAndWhatTheGameUses) {
  const char* used[] = {"SDL2,",
                        "SDL2_image",
                        "SDL2_mixer",
                        "SDL2_ttf",
                        "SimpleIni",
                        "nlohmann-json",
                        "GoogleTest",
                        "Google Benchmark",
                        "Yanone Kaffeesatz",
                        "WenQuanYi Micro Hei",
                        "TimGM6mb",
                        "abcMIDI",
                        "FluidSynth",
                        "SoX",
                        "librsvg"};
  const std::regex address(R"(https?:|www\.|\.(com|org|net)\b|@)");
  for (const Language& language : languages) {
    SCOPED_TRACE(language.code);
    TestGame t;
    t.enter(Room::rm_mainmenu_hd);
    t.game.setLanguage(language);
    t.click<btn_Settings>();
    ASSERT_TRUE(t.waitFor<btn_About>(1_s));
    t.click<btn_About>();
    ASSERT_TRUE(waitForThePage(t));
    std::string page;
    for (const auto& line : t.platform.screen.lines) page += line.text + "\n";
    for (const char* name : used) EXPECT_NE(page.find(name), std::string::npos) << name;
    EXPECT_NE(page.find("Drel"), std::string::npos);
    EXPECT_FALSE(std::regex_search(page, address)) << page;
    EXPECT_EQ(page.find("contributors"), std::string::npos);
  }
  // The English page names the developers as such.
  TestGame t;
  EXPECT_EQ(t.text("dev") + " " + t.text("studio"), "By the Drel developers");
}

}  // namespace
}  // namespace drel
