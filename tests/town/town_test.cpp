#include <algorithm>

#include "framework/curtain.h"
#include "menus/choice/choice_rows.h"
#include "menus/main_menu/main_buttons.h"
#include "menus/town/scenery.h"
#include "menus/town_popups/stage_select.h"
#include "stage/slayer/slayer.h"
#include "tests/menus/menu_hands.h"
#include "tests/town/town_hands.h"

namespace drel {
namespace {

constexpr const char* boardsInPadOrder[] = {"btn_deeds_name",  "btn_vendor_name", "btn_hire_name",
                                            "btn_tavern_name", "btn_bank_name",   "btn_inn_name"};

TEST(Town, OpensWithItsMusicBuildingsBoardsAndTheCurrentHero) {
  TestGame t("Gamecharacter=2\nLockninja=0");
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  t.click<btn_Village>();
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  t.tick();

  EXPECT_EQ(t.platform.speaker.music, &mus_town);
  EXPECT_EQ(t.timesDrawn(pic_village_fg_hd), 1);
  EXPECT_EQ(t.timesDrawn(pic_village_house_farleft_hd), 1);
  EXPECT_EQ(t.timesDrawn(pic_Cottage), 1);
  for (const Sprite* building : {&spr_town_inn, &spr_town_deeds, &spr_town_bank, &spr_town_vendor,
                                 &spr_town_guild, &spr_town_tavern}) {
    EXPECT_EQ(t.timesDrawn(*building), 1) << building->name;
  }
  for (const char* name : {"inn", "deeds", "bank", "getkeys", "tavern", "guild"}) {
    EXPECT_TRUE(t.shows(t.text(name))) << name;
  }
  // The ninja stands in the town; the dragon never does.
  EXPECT_EQ(t.timesDrawn(spr_ninja_idle), 1);
  EXPECT_EQ(t.timesDrawn(spr_player_shadow), 1);
  for (const char* prompt : {"accept_gs", "menu", "play"}) EXPECT_TRUE(t.shows(t.text(prompt)));
  // Without a gamepad there is no town pad, and no board is chosen.
  EXPECT_EQ(t.game.count<town_pad>(), 0);
  EXPECT_EQ(chosenBoard(t), "");
}

TEST(Town, TheDragonLeavesTheHeroStandingInTheTown) {
  TestGame t("Gamecharacter=4");
  t.enter(Room::rm_town_hd);
  ASSERT_EQ(t.game.gamecharacter, Hero::dragon);
  t.tick();
  EXPECT_EQ(t.timesDrawn(spr_hero_idle), 1);
}

// A player without a gamepad sees the hero's stand and the road out labelled as the buildings
// are, and the labels are where the clicks go. A gamepad has Start and B for them instead.
TEST(Town, ThePlaySpotAndTheRoadOutShowTheirBoardsToTheMouse) {
  for (const bool withPad : {false, true}) {
    SCOPED_TRACE(withPad ? "gamepad" : "mouse");
    TestGame t;
    if (withPad) t.plugInPad();
    t.enter(Room::rm_town_hd);
    t.tick();
    EXPECT_EQ(t.timesDrawn(spr_town_label), withPad ? 6 : 8);
    const auto boardAt = [&t](std::string_view text) -> std::optional<Vec2> {
      for (const auto& line : t.platform.screen.lines) {
        if (line.text == text && line.look.colour == colours::black) return t.game.toRoom(line.at);
      }
      return std::nullopt;
    };
    if (withPad) {
      EXPECT_FALSE(boardAt(t.text("menu")));
      continue;
    }
    const auto play = boardAt(t.text("play"));
    ASSERT_TRUE(play);
    t.clickAt(*play);
    ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
    t.click<btn_pop_back>();
    ASSERT_TRUE(t.waitUntil([&t] { return townUsable(t.game); }, 1_s));

    const auto menu = boardAt(t.text("menu"));
    ASSERT_TRUE(menu);
    t.clickAt(*menu);
    EXPECT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  }
}

// Each board stands at the foot of the building whose hit area opens what the board opens.
TEST(Town, EveryBoardStandsByTheBuildingThatOpensTheSameWindow) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  EXPECT_EQ(t.game.count<TownLabel>(), 6);
  EXPECT_EQ(t.game.count<p_click>(), 6);
  for (const TownLabel& label : t.game.all<TownLabel>()) {
    SCOPED_TRACE(label.plan.name);
    const Box foot = Box::from(label.position, {});
    const TownBuilding* nearest = nullptr;
    for (const TownBuilding& building : t.game.all<TownBuilding>()) {
      if (!nearest || building.box().distanceTo(foot) < nearest->box().distanceTo(foot)) {
        nearest = &building;
      }
    }
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->plan.opens, label.plan.opens) << nearest->plan.name;
    // No two things that open windows share a spot, or one click would open two.
    for (const TownOpener& other : t.game.all<TownOpener>()) {
      if (&other != &label) {
        EXPECT_FALSE(label.meets(other)) << other.box().left << ", " << other.box().top;
      }
    }
  }
}

// The picture of a building takes no click; its hit area and its board open its window once, with
// one click sound of their own, and the town rests until the window has gone. The hire popup and
// the quest board then click their first choice to show it, which sounds as any click does.
TEST(Town, ABuildingOpensItsWindowOnceAndTheTownRestsUntilItCloses) {
  struct Case {
    const char* what;
    bool hitArea;
    int clicks;
  };
  for (const Case& c : {Case{"btn_hit_inn", true, 1}, Case{"btn_inn_name", false, 1},
                        Case{"btn_hit_deeds", true, 1}, Case{"btn_deeds_name", false, 1},
                        Case{"btn_hit_bank", true, 1}, Case{"btn_bank_name", false, 1},
                        Case{"btn_hit_vendor", true, 1}, Case{"btn_vendor_name", false, 1},
                        Case{"btn_hit_tavern", true, 2}, Case{"btn_hire_name", false, 2},
                        Case{"btn_hit_hire", true, 2}, Case{"btn_tavern_name", false, 2}}) {
    SCOPED_TRACE(c.what);
    TestGame t;
    t.plugInPad();
    t.enter(Room::rm_town_hd);
    const Instance& opener =
        c.hitArea ? static_cast<const Instance&>(hitArea(t, c.what)) : board(t, c.what);
    t.click(opener);
    ASSERT_EQ(t.game.count<p_window>(), 1);
    EXPECT_EQ(t.timesPlayed(snd_click), c.clicks);
    EXPECT_FALSE(townUsable(t.game));

    // Nothing else in the town answers meanwhile, though the window may not cover it.
    t.the<btn_adventure>().click();
    hitArea(t, "btn_hit_inn").click();
    board(t, "btn_deeds_name").click();
    EXPECT_EQ(t.game.count<p_window>(), 1);
    // B closes every window, though some take a moment before they read the pad.
    for (int tries = 0; tries < 4 && !townUsable(t.game); ++tries) {
      t.tap(PadButton::b);
      t.wait(0.5_s);
    }
    EXPECT_TRUE(townUsable(t.game));
    EXPECT_EQ(t.game.room(), Room::rm_town_hd);
  }
}

TEST(Town, ThePictureOfABuildingTakesNoClick) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  const TownBuilding& inn = [&t]() -> const TownBuilding& {
    for (const TownBuilding& building : t.game.all<TownBuilding>()) {
      if (building.plan.name == std::string("btn_inn")) return building;
    }
    throw std::runtime_error("no inn");
  }();
  // The top of the roof, above the hit area.
  t.clickAt({inn.position.x, inn.box().top + 40});
  EXPECT_EQ(t.timesPlayed(snd_click), 0);
  EXPECT_EQ(t.game.count<p_window>(), 0);
}

// The play spot opens the mode row; the hero stays behind it and the prompts go until it closes.
TEST(Town, ThePlaySpotOpensTheModeRowWhichBClosesThroughItsHiddenButton) {
  TestGame t("Gamecharacter=2\nLockninja=0");
  t.plugInPad();
  t.enter(Room::rm_town_hd);
  t.click<btn_adventure>();
  ASSERT_NE(t.game.find<objModeButtons>(), nullptr);
  EXPECT_EQ(t.game.count<btn_Back>(), 0);
  t.tick();
  EXPECT_EQ(t.timesDrawn(spr_ninja_idle), 1);
  EXPECT_FALSE(t.shows(t.text("menu")));
  EXPECT_FALSE(t.shows(t.text("play")));
  // The row writes its own prompts; the hidden close button adds none.
  EXPECT_TRUE(t.shows(t.text("back")));
  EXPECT_FALSE(t.shows(t.text("close")));

  t.tap(PadButton::b);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
  t.wait(0.5_s);
  EXPECT_EQ(t.game.count<objModeButtons>(), 0);
  EXPECT_EQ(t.game.count<btn_pop_back>(), 0);
  EXPECT_EQ(t.game.room(), Room::rm_town_hd);
  EXPECT_TRUE(townUsable(t.game));
  t.tick();
  EXPECT_TRUE(t.shows(t.text("play")));
}

// Without a pad the mouse sees the row's way back as a plate, named as the row's prompt names it,
// and a click on it closes the row.
TEST(Town, TheRowsPlateForTheMouseSaysBackAsItsPromptDoes) {
  for (const char* opener : {"btn_adventure", "btn_inn_name"}) {
    SCOPED_TRACE(opener);
    TestGame t;
    t.enter(Room::rm_town_hd);
    if (opener == std::string_view("btn_adventure")) {
      t.click<btn_adventure>();
    } else {
      t.click(board(t, opener));
    }
    ASSERT_EQ(t.game.count<obj_cm_switch>(), 1);
    t.tick();
    const auto& lines = t.platform.screen.lines;
    // The prompt and the plate, each over its shadow.
    EXPECT_EQ(std::ranges::count(lines, t.text("back"), &RecordingVideo::DrawnLine::text), 2 * 2);
    EXPECT_FALSE(t.shows(t.text("close")));

    t.click<btn_pop_back>();
    t.wait(0.5_s);
    EXPECT_EQ(t.game.count<obj_cm_switch>(), 0);
    EXPECT_TRUE(townUsable(t.game));
  }
}

// A hero hired at the inn stands in the town from then on, with that hero's own gold.
TEST(Town, AHeroChosenAtTheInnClosesTheRowQuietlyAndStandsInTheTown) {
  TestGame t("Lockninja=0\nHeroCoins=10\nNinjaCoins=250");
  t.enter(Room::rm_town_hd);
  t.click(board(t, "btn_inn_name"));
  ASSERT_NE(t.game.find<objCharacterButtons>(), nullptr);
  t.click(offer(t, "ninja"));
  EXPECT_EQ(t.game.gamecharacter, Hero::ninja);
  EXPECT_EQ(t.game.coins, 250);
  const int clicks = t.timesPlayed(snd_click);

  t.wait(3_frames + 0.25_s);
  ASSERT_TRUE(t.waitUntil([&t] { return t.game.count<objCharacterButtons>() == 0; }, 3_frames));
  EXPECT_EQ(t.timesPlayed(snd_click), clicks);
  EXPECT_TRUE(townUsable(t.game));
  t.tick();
  EXPECT_EQ(t.timesDrawn(spr_ninja_idle), 1);
  EXPECT_EQ(t.timesDrawn(spr_hero_idle), 0);
}

// Quest and rampage go on to the stage select; slayer goes to the arena with the current hero.
TEST(Town, TheModeRowLeadsToTheStageSelectOrToTheArena) {
  for (const char* mode : {"quest", "rampage", "slayer"}) {
    SCOPED_TRACE(mode);
    TestGame t("Lockmode1=0\nLockmode3=0\nLockmage=0\nGamecharacter=3");
    t.enter(Room::rm_town_hd);
    t.click<btn_adventure>();
    t.click(offer(t, mode));
    t.wait(0.5_s);
    if (mode == std::string("slayer")) {
      ASSERT_TRUE(t.waitForRoom(Room::rm_slayer_hd));
      EXPECT_EQ(t.game.gamecharacter, Hero::mage);
      EXPECT_EQ(t.timesLogged("Town to Game"), 1);
      continue;
    }
    ASSERT_TRUE(t.waitUntil([&t] { return t.game.count<objModeButtons>() == 0; }, 2_frames));
    // The stage select is on its way, and until then the town stays at rest.
    EXPECT_TRUE(t.the<_townController>().stageSelectPending());
    EXPECT_FALSE(townUsable(t.game));
    t.click(board(t, "btn_inn_name"));
    EXPECT_EQ(t.game.count<objCharacterButtons>(), 0);
    EXPECT_EQ(t.game.gamemode, mode == std::string("quest") ? Mode::quest : Mode::rampage);
    EXPECT_EQ(t.timesLogged("Town to Game"), 0);
    // Three frames after the row went, the stage select is there, and the town rests on.
    t.tick();
    EXPECT_NE(t.game.find<objStageSelect>(), nullptr);
    EXPECT_FALSE(t.the<_townController>().stageSelectPending());
    EXPECT_FALSE(townUsable(t.game));
  }
}

TEST(Town, TheTownPadStepsRoundTheBoardsAndHidesItsPointerWhileAWindowIsOpen) {
  TestGame t;
  t.plugInPad();
  t.enter(Room::rm_town_hd);
  t.tick();
  EXPECT_EQ(chosenBoard(t), "btn_deeds_name");
  EXPECT_TRUE(pointerOnBoard(t));

  for (int step = 1; step <= 6; ++step) {
    t.tap(PadButton::right);
    EXPECT_EQ(chosenBoard(t), boardsInPadOrder[step % 6]);
  }
  t.tap(PadButton::left);
  EXPECT_EQ(chosenBoard(t), "btn_inn_name");
  t.tap(PadButton::down);
  t.tap(PadButton::up);
  t.tap(PadButton::up);
  EXPECT_EQ(chosenBoard(t), "btn_bank_name");

  // One push of the stick is one step, however long it is held.
  t.pad().leftStick = {0.9, 0};
  t.tick(10);
  EXPECT_EQ(chosenBoard(t), "btn_inn_name");
  t.pad().leftStick = {};
  t.tick();
  push(t, {0.9, 0.1});
  EXPECT_EQ(chosenBoard(t), "btn_deeds_name");

  // A window takes the steps; the board keeps its place and shows it again once the window goes.
  t.tap(PadButton::left);
  t.tap(PadButton::start);
  ASSERT_NE(t.game.find<objModeButtons>(), nullptr);
  t.tick();
  EXPECT_FALSE(pointerOnBoard(t));
  for (const TownLabel& label : t.game.all<TownLabel>()) {
    EXPECT_TRUE(!label.selected || label.plan.name == std::string("btn_inn_name"));
  }
  EXPECT_EQ(selectedLabel(t), t.text("slayer"));
  t.tap(PadButton::right);
  EXPECT_EQ(selectedLabel(t), t.text("quest"));
  EXPECT_EQ(chosenBoard(t), "btn_inn_name");
  t.tap(PadButton::b);
  ASSERT_TRUE(t.waitUntil([&t] { return townUsable(t.game); }, 1_s));
  t.tick();
  EXPECT_EQ(chosenBoard(t), "btn_inn_name");
  EXPECT_TRUE(pointerOnBoard(t));
}

// A clicks the chosen board: the board's sound and the controller's both play.
TEST(Town, AOpensTheChosenBoard) {
  TestGame t;
  t.plugInPad();
  t.enter(Room::rm_town_hd);
  t.tap(PadButton::left);
  t.tap(PadButton::a);
  EXPECT_NE(t.game.find<objCharacterButtons>(), nullptr);
  EXPECT_EQ(t.timesPlayed(snd_click), 2);
  // In the row, A takes the hero.
  t.tap(PadButton::a);
  EXPECT_TRUE(t.waitUntil([&t] { return t.game.count<objCharacterButtons>() == 0; }, 1_s));
  EXPECT_EQ(t.game.gamecharacter, Hero::hero);
}

// Start opens the mode row, but not a second one; with nothing open B and Select leave.
TEST(Town, StartPlaysAndBOrSelectLeaveWhileNothingIsOpen) {
  for (const PadButton leave : {PadButton::b, PadButton::select}) {
    TestGame t;
    t.plugInPad();
    t.enter(Room::rm_town_hd);
    t.tap(PadButton::start);
    t.tap(PadButton::start);
    EXPECT_EQ(t.game.count<objModeButtons>(), 1);
    t.tap(PadButton::select);
    t.wait(0.5_s);
    EXPECT_EQ(t.game.count<vfx_trans>(), 0);
    t.tap(PadButton::b);
    ASSERT_TRUE(t.waitUntil([&t] { return townUsable(t.game); }, 1_s));

    const int cancels = t.timesPlayed(snd_cancel);
    t.tap(leave);
    EXPECT_EQ(t.timesPlayed(snd_cancel), cancels + (leave == PadButton::b ? 1 : 0));
    EXPECT_EQ(t.game.count<vfx_trans>(), 0);
    t.wait(0.25_s);
    EXPECT_EQ(t.game.count<vfx_trans>(), 1);
    ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
    EXPECT_EQ(t.timesLogged("Town to Main Menu"), 1);
  }
}

// However often the road out is taken, the room changes once and the event is sent once.
TEST(Town, TheRoadOutLeavesOnce) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  t.click<btn_exit>();
  t.wait(4_frames);
  t.click<btn_exit>();
  t.wait(0.3_s);
  EXPECT_EQ(t.game.count<vfx_trans>(), 1);
  t.click<btn_exit>();
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  EXPECT_EQ(t.timesLogged("Town to Main Menu"), 1);
}

// M, Backspace and Escape leave whatever is open, and send no event.
TEST(Town, TheKeysLeaveEvenWithAWindowOpen) {
  for (const Key key : {Key::m, Key::backspace, Key::escape}) {
    TestGame t;
    t.enter(Room::rm_town_hd);
    t.click(board(t, "btn_inn_name"));
    ASSERT_NE(t.game.find<objCharacterButtons>(), nullptr);
    t.tap(key);
    ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
    EXPECT_EQ(t.timesLogged("Town to Main Menu"), 0);
  }
}

// The town pad comes only with a gamepad that the platform supports and that is there at the start.
TEST(Town, NoTownPadWithoutAGamepadAtTheStart) {
  struct Case {
    bool support;
    bool padAtStart;
  };
  for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    TestGame t;
    t.platform.gamepadSupport = c.support;
    if (c.padAtStart) t.plugInPad();
    t.enter(Room::rm_town_hd);
    EXPECT_EQ(t.game.count<town_pad>(), c.support && c.padAtStart ? 1 : 0);
    if (c.padAtStart) continue;
    // A pad taken up later drives the rows, though the boards wait for the next visit.
    t.plugInPad();
    t.wait(0.5_s);
    t.tap(PadButton::start);
    ASSERT_NE(t.game.find<objModeButtons>(), nullptr);
    t.tap(PadButton::right);
    EXPECT_EQ(selectedLabel(t), t.text("quest"));
    EXPECT_EQ(chosenBoard(t), "");
  }
}

// A missing picture leaves its scenery blank; the foreground shows nothing unless both are there.
TEST(Town, SceneryWithAMissingPictureDrawsNothing) {
  for (const Sprite* missing : {&pic_village_fg_hd, &pic_village_house_farleft_hd, &pic_Cottage}) {
    SCOPED_TRACE(missing->name);
    TestGame t;
    t.platform.screen.missingPictures.insert(missing);
    t.enter(Room::rm_town_hd);
    t.tick();
    const bool backdropMissing = missing == &pic_village_fg_hd;
    EXPECT_EQ(t.timesDrawn(pic_village_fg_hd), backdropMissing ? 0 : 1);
    EXPECT_EQ(t.timesDrawn(pic_Cottage), backdropMissing ? 1 : 0);
    EXPECT_EQ(t.timesDrawn(spr_bar), backdropMissing ? 1 : 0);
    EXPECT_EQ(t.timesDrawn(spr_town_inn), 1);
  }
}

}  // namespace
}  // namespace drel
