/*
 * Plays the main menu as a user would, then checks what is selected, drawn, played, logged and
 * saved, and which room opens. Each test builds its own TestGame, some from a string of save keys,
 * goes to the menu room and drives it by clicks, keys, a gamepad or direct calls to the menu's
 * controller. Panels and rooms change over several ticks, so the tests wait for the next panel or
 * room before they act on it. Planks and offers are recognised by text key, not by fixed wording.
 */
#include "framework/curtain.h"
#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/scenery.h"
#include "menus/town_popups/key_bank.h"
#include "stage/slayer/slayer.h"
#include "stage/stage_controllers.h"
#include "tests/menus/menu_hands.h"

namespace drel {
namespace {

// The panel alone is not enough: the logo and the post stay in the room behind a row, merely
// hidden, so their visibility has to have come back too. This also serves as the condition to wait
// for after going back.
bool mainButtonsShow(TestGame& t) {
  return t.game.find<objMainButtons>() && t.the<p_logo>().visible && t.the<obj_post>().visible;
}

TEST(MainMenu, OpensWithItsMusicAdvertsAndTheHeroCurrent) {
  // After a rampage the dragon is current; the menu's saves must keep the hero's gold apart.
  TestGame t("Gamecharacter=4\nHeroCoins=120\nDragonCoins=900");
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));

  EXPECT_EQ(t.platform.speaker.music, &mus_menu);
  EXPECT_TRUE(t.platform.adverts.enabled);
  // The save names character 4, yet the open menu has the hero current, and the live coins are the
  // hero's 120, not the dragon's 900.
  EXPECT_EQ(t.game.gamecharacter, Hero::hero);
  EXPECT_EQ(t.game.coins, 120);
  EXPECT_TRUE(mainButtonsShow(t));
  EXPECT_EQ(selectedLabel(t), t.text("adventure"));
  EXPECT_TRUE(t.shows(t.text("accept_gs")));
  EXPECT_EQ(t.timesDrawn(pic_menu_backdrop), 1);
  EXPECT_EQ(t.timesDrawn(pic_MidGround_trees_hd), 1);
  EXPECT_EQ(t.timesDrawn(pic_ForeGround_trees_hd), 1);

  t.game.saveGame();
  t.tick();
  // Coins are stored under the current character's key. Had the dragon stayed current, this save
  // would have touched DragonCoins; with the hero it writes 120 back and leaves 900 alone.
  EXPECT_EQ(t.saved("HeroCoins"), 120);
  EXPECT_EQ(t.saved("DragonCoins"), 900);

  t.click<btn_Village>();
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  EXPECT_FALSE(t.platform.adverts.enabled);
}

// Each way of playing takes the first road: adventure, quest, the hero, and stage 1 begins.
TEST(MainMenu, MouseAndGamepadBothLeadToStageOneWithTheHeroInQuest) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "gamepad" : "mouse");
    TestGame t;
    if (withPad) t.plugInPad();
    ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));

    if (withPad) {
      t.tap(PadButton::a);
    } else {
      t.click<btn_Play>();
    }
    ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
    EXPECT_FALSE(t.the<p_logo>().visible);
    EXPECT_FALSE(t.the<obj_post>().visible);
    EXPECT_EQ(selectedLabel(t), t.text("slayer"));

    if (withPad) {
      // The modes lie in a row, so a push to the right moves from "slayer", the first selection,
      // to "quest".
      push(t, {0.9, 0});
      EXPECT_EQ(selectedLabel(t), t.text("quest"));
      // Start accepts a selection just as A does, so the pad's run uses both.
      t.tap(PadButton::start);
    } else {
      t.click(offer(t, "quest"));
    }
    ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
    EXPECT_EQ(t.game.gamemode, Mode::quest);
    EXPECT_EQ(t.game.count<objModeButtons>(), 0);
    t.tick();  // the buttons show from their second frame
    EXPECT_TRUE(t.shows("LvL. 1"));

    if (withPad) {
      t.tap(PadButton::a);
    } else {
      t.click(offer(t, "hero"));
    }
    ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
    EXPECT_EQ(t.game.gamecharacter, Hero::hero);
    EXPECT_EQ(t.game.level, 1);
    EXPECT_NE(t.game.find<obj_level_controller>(), nullptr);
    // The event belongs to the whole trip and is logged once, however many rows were passed on the
    // way.
    EXPECT_EQ(t.timesLogged("Main Menu to Game"), 1);
    EXPECT_EQ(t.timesPlayed(snd_cancel), 0);
  }
}

// Opened modes and heroes take their own roads out of the menu.
TEST(MainMenu, RampageSkipsTheHeroesAndSlayerGoesToTheArena) {
  struct Case {
    const char* mode;
    const char* hero;  // none for rampage
    Room room;
    Hero playing;
  };
  // The third text key differs from the enum's name: "caster" is the offer that leads to
  // Hero::mage. The save opens these modes and heroes, and its Level=4 and NinjaCoins=75 show up
  // again in the checks after the room changes.
  for (const Case& c : {Case{"rampage", nullptr, Room::rm_game_hd, Hero::dragon},
                        Case{"slayer", "ninja", Room::rm_slayer_hd, Hero::ninja},
                        Case{"quest", "caster", Room::rm_game_hd, Hero::mage}}) {
    SCOPED_TRACE(c.mode);
    TestGame t("Lockmode1=0\nLockmode3=0\nLockninja=0\nLockmage=0\nLevel=4\nNinjaCoins=75");
    t.enter(Room::rm_mainmenu_hd);
    t.click<btn_Play>();
    ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
    t.click(offer(t, c.mode));
    if (c.hero) {
      ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
      t.click(offer(t, c.hero));
    } else {
      // Rampage has no hero row, so the click on the mode itself must already make the dragon
      // current, before the room changes.
      EXPECT_EQ(t.game.gamecharacter, Hero::dragon);
    }
    ASSERT_TRUE(t.waitForRoom(c.room));
    EXPECT_EQ(t.game.gamecharacter, c.playing);
    EXPECT_EQ(t.game.count<objCharacterButtons>(), 0);
    EXPECT_EQ(t.timesLogged("Main Menu to Game"), 1);
    if (c.room == Room::rm_slayer_hd) {
      EXPECT_NE(t.game.find<obj_slalyer>(), nullptr);
      EXPECT_EQ(t.game.coins, 75);
    } else {
      EXPECT_EQ(t.game.level, 4);
    }
  }
}

// Back leads to the main buttons from either row, by the mouse or by B, selected on "adventure".
TEST(MainMenu, BackFromEitherRowReturnsToTheMainButtons) {
  struct Case {
    bool heroRow;
    bool withPad;
  };
  for (const Case& c :
       {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.heroRow ? "hero row" : "mode row") +
                 (c.withPad ? ", B" : ", click"));
    TestGame t;
    t.plugInPad();
    t.enter(Room::rm_mainmenu_hd);
    // Moves the selection off "adventure" first. Without this, the last check could pass merely
    // because the old selection was kept.
    t.tap(PadButton::down);
    t.click<btn_Play>();
    ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
    if (c.heroRow) {
      t.click(offer(t, "quest"));
      ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
    }
    EXPECT_TRUE(t.shows(t.text("back")));

    if (c.withPad) {
      t.tap(PadButton::b);
      EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
    } else {
      t.click<btn_Back>();
    }
    ASSERT_TRUE(t.waitUntil([&] { return mainButtonsShow(t); }, 1_s));
    EXPECT_EQ(t.game.count<obj_cm_switch>(), 0);
    EXPECT_EQ(t.game.count<btn_Back>(), 0);
    EXPECT_EQ(selectedLabel(t), t.text("adventure"));
    EXPECT_EQ(t.game.room(), Room::rm_mainmenu_hd);
  }
}

TEST(MainMenu, TheStickStepsOncePerPushAndTheDpadOnRelease) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  // A pad plugged in while the menu is open is taken up within a few frames.
  t.plugInPad();
  t.tick(6);
  const auto label = [&t](const char* key) { return t.text(key); };

  t.pad().leftStick = {0, 0.8};
  // Ten ticks of a held stick make one step, from "adventure" to "town"; the next needs the stick
  // let go first.
  t.tick(10);
  EXPECT_EQ(selectedLabel(t), label("town"));
  // Held past the dead zone, the stick keeps the d-pad from acting.
  t.tap(PadButton::down);
  EXPECT_EQ(selectedLabel(t), label("town"));
  // A slight tilt counts as let go: -0.2 makes no step upwards, and the d-pad works again.
  t.pad().leftStick = {0.1, -0.2};
  t.tick();

  t.pad().set(PadButton::down, true);
  t.tick();
  EXPECT_EQ(selectedLabel(t), label("town"));
  t.pad().set(PadButton::down, false);
  t.tick();
  EXPECT_EQ(selectedLabel(t), label("settings"));

  // Up wraps round from the top; left and right do nothing in this column.
  push(t, {0, -0.9});
  // From "settings" the three pushes go to "town", "adventure" and then round to "exit".
  push(t, {0, -0.9});
  push(t, {0, -0.9});
  EXPECT_EQ(selectedLabel(t), label("exit"));
  push(t, {0.9, 0});
  t.tap(PadButton::left);
  EXPECT_EQ(selectedLabel(t), label("exit"));
  // One step by the stick, one by the d-pad, three up and two sideways make 7. The sideways ones
  // sound though they move nothing; the tap blocked by the held stick is silent.
  EXPECT_EQ(t.timesPlayed(snd_menu_move), 7);
}

TEST(MainMenu, TheStepThatFallsBetweenTwoPanelsOnlySounds) {
  TestGame t;
  t.plugInPad();
  t.enter(Room::rm_mainmenu_hd);
  auto& menu = t.the<_menuController>();
  menu.openModeChoice();
  // The old panel is gone at once, but the new one is only in place after the next tick. Input in
  // that gap must cope with a null panel.
  EXPECT_EQ(menu.panel(), nullptr);
  menu.navigateDown();
  menu.navigateAccept();
  EXPECT_EQ(t.timesPlayed(snd_menu_move), 1);
  t.tick();
  EXPECT_EQ(menu.panel(), &t.the<objModeButtons>());
  // The step and the accept made in the gap are dropped, not kept for the new row: its first offer
  // is still selected and unopened.
  EXPECT_EQ(selectedLabel(t), t.text("slayer"));
}

// The logo only sounds, and not while it is hidden behind a row.
TEST(MainMenu, TheLogoAnswersAClickWhileItShows) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  // Taken while the logo shows, so that the second click lands on the same spot once it is hidden.
  const Vec2 logo = t.the<p_logo>().position;
  t.clickAt(logo);
  EXPECT_EQ(t.timesPlayed(snd_click), 1);
  t.click<btn_Play>();
  ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
  t.clickAt(logo);
  // One sound from the logo and one from the play button; the click on the hidden logo adds none.
  EXPECT_EQ(t.timesPlayed(snd_click), 2);
}

// The town plank starts one curtain and one event, however often it is clicked.
TEST(MainMenu, TownTakesOnlyTheFirstClick) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  // The clicks fall at about 0, 0.3 and 0.6 seconds, while the first one's curtain is still
  // running.
  for (int i = 0; i < 3; ++i) {
    t.click<btn_Village>();
    t.wait(0.3_s);
  }
  EXPECT_EQ(t.game.count<vfx_trans>(), 1);
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  EXPECT_EQ(t.timesLogged("Main Menu to Town"), 1);
}

// The fourth plank quits where the system sells no keys; macOS quits from a fifth.
TEST(MainMenu, ThePlanksFollowTheSystem) {
  struct Case {
    System os;
    const char* fourth;
    bool fifth;
  };
  for (const Case& c :
       {Case{System::windows, "exit", false}, Case{System::gnuLinux, "exit", false},
        Case{System::unknown, "exit", false}, Case{System::macOs, "getkeys", true},
        Case{System::iOs, "getkeys", false}, Case{System::android, "getkeys", false},
        Case{System::windows8, "getkeys", false}}) {
    SCOPED_TRACE(static_cast<int>(c.os));
    TestGame t;
    t.platform.reportedSystem = c.os;
    t.enter(Room::rm_mainmenu_hd);
    EXPECT_EQ(t.game.count<MainMenuButton>(), c.fifth ? 5 : 4);
    EXPECT_EQ(t.the<btn_Gamecenter>().text, t.text(c.fourth));
    EXPECT_EQ(t.game.count<btn_osx_exit>(), c.fifth ? 1 : 0);

    t.click<btn_Gamecenter>();
    t.wait(0.5_s);
    // The std::string makes this compare the characters; two plain const char pointers would be
    // compared by address.
    const bool quits = c.fourth == std::string("exit");
    EXPECT_EQ(t.game.hasEnded(), quits);
    EXPECT_EQ(t.game.count<bank_popup>(), quits ? 0 : 1);
    if (!quits) {
      t.click<btn_pop_back>();
      // The bank takes the place of the planks, so the fifth can be clicked only after they have
      // come back.
      ASSERT_TRUE(t.waitFor<btn_Gamecenter>(1_s));
    }
    if (c.fifth) {
      t.click<btn_osx_exit>();
      t.wait(0.5_s);
      EXPECT_TRUE(t.game.hasEnded());
    }
  }
}

TEST(MainMenu, BackspaceQuitsOnEverySystemButIos) {
  for (const System os :
       {System::windows, System::macOs, System::iOs, System::android, System::gnuLinux}) {
    SCOPED_TRACE(static_cast<int>(os));
    TestGame t;
    t.platform.reportedSystem = os;
    t.enter(Room::rm_mainmenu_hd);
    t.tap(Key::backspace);
    // The game ends within the tap itself, with no wait as after a plank.
    EXPECT_EQ(t.game.hasEnded(), os != System::iOs);
  }
}

TEST(MainMenu, ADueAdvertShowsOnlyIfTheServiceHasOne) {
  for (const bool available : {false, true}) {
    TestGame t;
    t.enter(Room::rm_mainmenu_hd);
    t.platform.adverts.available = available;
    auto& menu = t.the<_menuController>();
    menu.showPendingAd();
    // An advert is shown only when one is due, so nothing happens before showAd is set.
    EXPECT_EQ(t.platform.adverts.shown, 0);
    t.game.showAd = true;
    menu.showPendingAd();
    // The first call clears showAd, so the second shows nothing and the count stays at 1. The flag
    // is cleared even when the service has no advert: a missed one is not kept for later.
    menu.showPendingAd();
    EXPECT_EQ(t.platform.adverts.shown, available ? 1 : 0);
    EXPECT_FALSE(t.game.showAd);
  }
}

TEST(MainMenu, ALanguageSwitchesEveryTextAndFallsBackToEnglish) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  auto& menu = t.the<_menuController>();
  menu.applyLanguage(2);
  EXPECT_EQ(t.game.texts.language().code, "de");
  EXPECT_EQ(t.timesLogged("Set Language UI = de"), 1);
  // Index 11 ends in English, and the log gives the language that took effect.
  menu.applyLanguage(11);
  EXPECT_EQ(t.game.texts.language().code, "en");
  EXPECT_EQ(t.timesLogged("Set Language UI = en"), 1);
}

}  // namespace
}  // namespace drel
