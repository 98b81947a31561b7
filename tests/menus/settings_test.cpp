#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/texts.h"
#include "menus/main_menu/about.h"
#include "menus/main_menu/languages.h"
#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"
#include "tests/menus/menu_hands.h"

namespace drel {
namespace {

// With the live values as the caller has set them after `enter`.
void openSettings(
    TestGame& t, const std::function<void()>& before = [] {}) {
  t.enter(Room::rm_mainmenu_hd);
  before();
  t.click<btn_Settings>();
  ASSERT_TRUE(t.waitFor<objMainSettingsButtons>(1_s));
}

// The planks' labels, top to bottom.
std::vector<std::string> planks(TestGame& t) {
  std::vector<SettingsPlank*> found;
  for (SettingsPlank& plank : t.game.all<SettingsPlank>()) found.push_back(&plank);
  std::ranges::sort(found, {}, [](const SettingsPlank* plank) { return plank->position.y; });
  std::vector<std::string> labels;
  labels.reserve(found.size());
  for (const SettingsPlank* plank : found) labels.push_back(plank->text);
  return labels;
}

// A desktop has a window to leave; tablets and phones have not, and list the languages first.
TEST(Settings, TheFullScreenSwitchIsOnlyOnADesktop) {
  struct Case {
    System os;
    DeviceKind kind;
    bool desktop;
  };
  for (const Case& c :
       {Case{System::gnuLinux, DeviceKind::other, true},
        Case{System::windows, DeviceKind::other, true},
        Case{System::macOs, DeviceKind::other, true}, Case{System::iOs, DeviceKind::iPad, false},
        Case{System::iOs, DeviceKind::iPhoneRetina, false},
        Case{System::android, DeviceKind::other, false}}) {
    SCOPED_TRACE(static_cast<int>(c.os));
    TestGame t;
    t.platform.reportedSystem = c.os;
    t.platform.reportedDevice = c.kind;
    openSettings(t);
    const auto text = [&t](const char* key) { return t.text(key); };
    const std::vector<std::string> desktop{text("windowed"), text("sound"), text("music"),
                                           text("about"), text("languages")};
    const std::vector<std::string> handheld{text("sound"), text("music"), text("languages"),
                                            text("about")};
    EXPECT_EQ(planks(t), c.desktop ? desktop : handheld);
    EXPECT_EQ(selectedLabel(t), c.desktop ? text("windowed") : text("sound"));
    EXPECT_EQ(t.timesLogged("Open Settings"), 1);
  }
}

// However long its word, the label of a plank with a switch or a dial ends short of it.
TEST(Settings, NoLabelReachesItsSwitchOrDialInAnyLanguage) {
  for (const Language& language : languages) {
    SCOPED_TRACE(language.code);
    TestGame t;
    openSettings(t, [&t, &language] {
      t.game.setLanguage(language);
      t.game.fx = 4;
      t.game.music = 0;
    });
    t.tick();
    const auto& drawn = t.platform.screen;
    for (const SettingsPlank* plank : std::initializer_list<const SettingsPlank*>{
             &t.the<btn_FS>(), &t.the<btn_Sound>(), &t.the<btn_Music>()}) {
      SCOPED_TRACE(plank->text);
      const auto face = std::ranges::find(drawn.lines.rbegin(), drawn.lines.rend(), plank->text,
                                          &RecordingVideo::DrawnLine::text);
      ASSERT_NE(face, drawn.lines.rend());
      // The headless font gives each character half the font's size.
      const auto starts = std::ranges::count_if(
          plank->text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
      const double width = static_cast<double>(starts) * fontSize / 2 * face->look.scale.x;
      const auto indicator = std::ranges::min_element(drawn.sprites, {}, [&](const auto& one) {
        const bool isOne =
            one.sprite == &sprOn || one.sprite == &sprOff || one.sprite == &sprOnBlank;
        return isOne ? std::abs(one.at.y - face->at.y) : 1e9;
      });
      const double indicatorStart =
          indicator->at.x + indicator->sprite->bounds().left * indicator->look.scale.x;
      EXPECT_LT(face->at.x + width / 2, indicatorStart);
    }
  }
}

// Each step of the music restarts the menu's tune at the new volume and is saved at once; past 10
// it comes round to 0 and the music stops.
TEST(Settings, TheMusicStepsToTenAndRoundToSilence) {
  TestGame t;
  openSettings(t, [&t] { t.game.music = 0; });
  auto& music = t.the<btn_Music>();
  EXPECT_TRUE(t.shows(t.text("music")));
  for (int volume = 1; volume <= 10; ++volume) {
    const int started = t.platform.speaker.tracksStarted;
    const int writes = t.platform.disk.writes;
    t.click(music);
    EXPECT_EQ(t.game.music, volume);
    EXPECT_EQ(t.platform.speaker.tracksStarted, started + 1);
    EXPECT_EQ(t.platform.speaker.music, &mus_menu);
    EXPECT_DOUBLE_EQ(t.platform.speaker.musicGain, volume / 10.0);
    EXPECT_EQ(t.platform.disk.writes, writes + 1);
    EXPECT_EQ(t.saved("Music", "AUDIO"), volume);
  }
  EXPECT_TRUE(t.shows("10"));
  const int started = t.platform.speaker.tracksStarted;
  t.click(music);
  EXPECT_EQ(t.game.music, 0);
  EXPECT_EQ(t.platform.speaker.music, nullptr);
  EXPECT_EQ(t.platform.speaker.tracksStarted, started);
  EXPECT_EQ(t.saved("Music", "AUDIO"), 0);
  // The window's switch is off too.
  EXPECT_EQ(t.timesDrawn(sprOff), 2);
}

// The sound's own click is heard at the volume that it has just set, and not at all at 0.
TEST(Settings, TheSoundIsHeardAtItsNewVolumeAndSilencedPastTen) {
  TestGame t;
  openSettings(t, [&t] { t.game.fx = 9; });
  auto& sound = t.the<btn_Sound>();
  const auto lastClickGain = [&t] {
    const auto& played = t.platform.speaker.played;
    const auto click = std::find_if(played.rbegin(), played.rend(),
                                    [](const auto& sound) { return sound.sound == &snd_click; });
    return click == played.rend() ? -1.0 : click->gain;
  };
  t.wait(0.5_s);
  t.click(sound);
  EXPECT_EQ(t.game.fx, 10);
  EXPECT_DOUBLE_EQ(lastClickGain(), 1.0);
  EXPECT_EQ(t.saved("SFX", "AUDIO"), 10);

  const int clicks = t.timesPlayed(snd_click);
  t.wait(0.5_s);
  t.click(sound);
  EXPECT_EQ(t.game.fx, 0);
  EXPECT_EQ(t.platform.speaker.timesSilenced, 1);
  EXPECT_EQ(t.timesPlayed(snd_click), clicks);
  EXPECT_EQ(t.saved("SFX", "AUDIO"), 0);
}

// The switch acts on the window at once, but only the next save stores it.
TEST(Settings, FullScreenActsAtOnceAndWaitsForTheNextSave) {
  TestGame t;
  openSettings(t);
  const int writes = t.platform.disk.writes;
  t.click<btn_FS>();
  EXPECT_TRUE(t.platform.fullscreen);
  EXPECT_TRUE(t.game.fullscreen);
  EXPECT_EQ(t.the<btn_FS>().sprite, &spr_button_red_hd);
  t.tick();
  EXPECT_EQ(t.timesDrawn(sprOn), 1);
  EXPECT_EQ(t.platform.disk.writes, writes);
  EXPECT_EQ(t.saved("Fullscreen", "GFX"), 0);

  t.click<btn_Sound>();
  EXPECT_EQ(t.saved("Fullscreen", "GFX"), 1);

  // The settings read the window as it is when they open.
  t.click<btn_Back>();
  ASSERT_TRUE(t.waitFor<objMainButtons>(1_s));
  t.click<btn_Settings>();
  ASSERT_TRUE(t.waitFor<btn_FS>(1_s));
  EXPECT_TRUE(t.the<btn_FS>().state);
  t.click<btn_FS>();
  EXPECT_FALSE(t.platform.fullscreen);
  EXPECT_EQ(t.the<btn_FS>().sprite, &spr_button_hd);
}

// The planks show their wood and vines whether or not a gamepad is in use.
TEST(Settings, EveryPanelShowsItsPlanksWithOrWithoutAGamepad) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "gamepad" : "mouse");
    TestGame t;
    if (withPad) t.plugInPad();
    t.enter(Room::rm_mainmenu_hd);
    t.tick();
    EXPECT_EQ(t.timesDrawn(spr_button_hd), 4);
    t.click<btn_Settings>();
    ASSERT_TRUE(t.waitFor<objMainSettingsButtons>(1_s));
    t.tick();
    EXPECT_EQ(t.timesDrawn(spr_button_hd), 5);
    t.click<btn_Lang>();
    ASSERT_TRUE(t.waitFor<objMainLangs>(1_s));
    t.tick();
    EXPECT_EQ(t.timesDrawn(spr_button_hd), 10);
    EXPECT_EQ(t.timesDrawn(spr_plate), withPad ? 0 : 1);
  }
}

// By the pad alone: down to the sound, A to turn it, B back to the main buttons.
TEST(Settings, TheGamepadWorksThePanelAndBLeadsBack) {
  TestGame t;
  t.plugInPad();
  t.enter(Room::rm_mainmenu_hd);
  t.game.fx = 3;
  t.tap(PadButton::down);
  t.tap(PadButton::down);
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<objMainSettingsButtons>(1_s));
  EXPECT_TRUE(t.shows(t.text("back")));
  t.tap(PadButton::down);
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.fx, 4);
  t.tap(PadButton::up);
  t.tap(PadButton::up);
  EXPECT_EQ(selectedLabel(t), t.text("languages"));

  t.tap(PadButton::b);
  ASSERT_TRUE(t.waitFor<objMainButtons>(1_s));
  EXPECT_EQ(t.game.count<objMainSettingsButtons>(), 0);
  EXPECT_EQ(selectedLabel(t), t.text("adventure"));
}

}  // namespace
}  // namespace drel
