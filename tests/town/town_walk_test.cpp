#include "framework/curtain.h"
#include "menus/main_menu/about.h"
#include "menus/main_menu/languages.h"
#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/settings.h"
#include "menus/town_popups/boards.h"
#include "menus/town_popups/hire_popup.h"
#include "menus/town_popups/key_bank.h"
#include "menus/town_popups/stage_select.h"
#include "stage/windows/key_exchange.h"
#include "tests/menus/menu_hands.h"
#include "tests/town/town_hands.h"

namespace drel {
namespace {

// A choice of an open popup, by the text written on it.
template <class Choice>
Choice& labelled(TestGame& t, std::string_view text) {
  for (Choice& choice : t.game.all<Choice>()) {
    if (choice.text == text) return choice;
  }
  throw std::runtime_error("no choice " + std::string(text));
}

// Both walks start from the same save and spend the same: a pack of 10 keys for 1000 gold, the
// ninja for 25 keys, a key for 100 gold, and stage 2 for 5 keys; then the ninja plays stage 2.
constexpr const char* walkersSave = "Keys=100\nHeroCoins=2000";

void expectTheWalkPaid(TestGame& t) {
  EXPECT_EQ(t.game.keys, 79);
  EXPECT_EQ(t.saved("Keys"), 79);
  EXPECT_EQ(t.saved("HeroCoins"), 1100);
  EXPECT_EQ(t.saved("Lockninja"), 0);
  EXPECT_EQ(t.saved("Lockstage2"), 0);
  EXPECT_EQ(t.game.gamecharacter, Hero::ninja);
  EXPECT_EQ(t.game.level, 2);
}

// The main menu's own panels by the mouse alone: a step of the sound, the languages, the credits.
void visitTheMenuPanelsByMouse(TestGame& t) {
  t.click<btn_Settings>();
  ASSERT_TRUE(t.waitFor<objMainSettingsButtons>(1_s));
  // From the full volume the sound wraps round to silence, and one more step makes it heard.
  ASSERT_EQ(t.game.fx, maxVolume);
  t.click<btn_Sound>();
  t.click<btn_Sound>();
  EXPECT_EQ(t.game.fx, 1);
  EXPECT_EQ(t.saved("SFX", "AUDIO"), 1);
  t.click<btn_Lang>();
  ASSERT_TRUE(t.waitFor<objMainLangs>(1_s));
  t.click<btn_Back>();
  ASSERT_TRUE(t.waitFor<objMainButtons>(1_s));
  t.click<btn_Settings>();
  ASSERT_TRUE(t.waitFor<btn_About>(1_s));
  t.click<btn_About>();
  ASSERT_TRUE(t.waitFor<btn_about_back>(4_s));
  t.click<btn_about_back>();
  ASSERT_TRUE(t.waitFor<objMainButtons>(4_s));
  EXPECT_EQ(t.game.count<wnd_about>(), 0);
}

// The same by the gamepad alone. The settings run: full screen, sound, music, credits, languages.
void visitTheMenuPanelsByPad(TestGame& t) {
  const auto openSettings = [&t] {
    t.tap(PadButton::down);
    t.tap(PadButton::down);
    t.tap(PadButton::a);
    ASSERT_TRUE(t.waitFor<objMainSettingsButtons>(1_s));
  };
  openSettings();
  ASSERT_EQ(t.game.fx, maxVolume);
  t.tap(PadButton::down);
  t.tap(PadButton::a);
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.fx, 1);
  EXPECT_EQ(t.saved("SFX", "AUDIO"), 1);
  t.tap(PadButton::down);
  t.tap(PadButton::down);
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<btn_about_back>(4_s));
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<objMainButtons>(4_s));
  EXPECT_EQ(t.game.count<wnd_about>(), 0);

  openSettings();
  t.tap(PadButton::up);
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<objMainLangs>(1_s));
  t.tap(PadButton::b);
  ASSERT_TRUE(t.waitFor<objMainButtons>(1_s));
  EXPECT_EQ(selectedLabel(t), t.text("adventure"));
}

// A player with a mouse only goes into every building by its door, uses what opens there, closes
// it with its own close button, and then plays on from the town.
TEST(TownWalk, ByTheMouseAloneEveryBuildingServesAndTheTownLeadsOnToAStage) {
  TestGame t(walkersSave);
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  visitTheMenuPanelsByMouse(t);
  ASSERT_FALSE(HasFatalFailure());
  t.click<btn_Village>();
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));

  // Opens a building and lets its window settle, so that it draws and reads its buttons.
  const auto enter = [&t](std::string_view door) {
    ASSERT_TRUE(townUsable(t.game));
    t.click(hitArea(t, door));
    ASSERT_FALSE(townUsable(t.game));
    t.wait(2_frames);
  };
  // The town's own prompts come back with its buttons.
  const auto leaveBy = [&t](const Instance& close) {
    t.click(close);
    ASSERT_TRUE(t.waitUntil([&t] { return townUsable(t.game); }, 1_s));
    t.tick();
    EXPECT_TRUE(t.shows(t.text("accept_gs")));
  };

  enter("btn_hit_deeds");
  ASSERT_NE(t.game.find<deeds_popup>(), nullptr);
  EXPECT_TRUE(t.shows(t.text("deeds_h")));
  leaveBy(t.the<btn_pop_back>());

  enter("btn_hit_vendor");
  ASSERT_NE(t.game.find<bank_popup>(), nullptr);
  t.click(labelled<p_bankbutton>(t, t.text("keys10")));
  EXPECT_EQ(t.game.coins, 1000);
  EXPECT_EQ(t.saved("Keys"), 110);
  leaveBy(t.the<btn_pop_back>());

  enter("btn_hit_tavern");
  ASSERT_NE(t.game.find<inn_popup>(), nullptr);
  t.click<objInnBuy>();
  t.wait(0.25_s);
  EXPECT_EQ(t.saved("Lockninja"), 0);
  EXPECT_EQ(t.game.keys, 85);
  leaveBy(t.the<btn_pop_back>());

  enter("btn_hit_hire");
  ASSERT_NE(t.game.find<quest_popup>(), nullptr);
  t.click(labelled<p_questbutton>(t, "6"));
  t.tick();
  EXPECT_TRUE(t.shows(t.text("at6")));
  leaveBy(t.the<btn_pop_back>());

  enter("btn_hit_bank");
  ASSERT_NE(t.game.find<objKeyExchange>(), nullptr);
  t.click<btn_convert>();
  EXPECT_EQ(t.game.keys, 84);
  EXPECT_EQ(t.saved("HeroCoins"), 1100);
  leaveBy(t.the<btn_ex_close>());

  // The ninja just hired is chosen at the inn, and the row closes by itself.
  enter("btn_hit_inn");
  t.click(offer(t, "ninja"));
  ASSERT_TRUE(t.waitUntil([&t] { return townUsable(t.game); }, 1_s));
  t.tick();
  EXPECT_EQ(t.timesDrawn(spr_ninja_idle), 1);

  t.click<btn_adventure>();
  t.click(offer(t, "quest"));
  ASSERT_TRUE(t.waitFor<objStageSelect>(1_s));
  t.wait(2_frames);
  t.click(labelled<p_stage_select_button>(t, "2"));
  t.click<btn_stage_buy>();
  ASSERT_TRUE(t.waitUntil([&t] { return t.the<btn_stage_play>().visible; }, 1_s));
  t.click<btn_stage_play>();
  ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
  expectTheWalkPaid(t);
}

// A player with a gamepad only steps the town pad round the six boards, opens each with A, uses
// the window with the d-pad and A, and closes it with B; the chosen board shows again where it was.
// One press is one step: a step given twice would land on another choice than the one expected.
TEST(TownWalk, ByTheGamepadAloneEveryBuildingServesAndTheTownLeadsOnToAStage) {
  TestGame t(walkersSave);
  t.plugInPad();
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  visitTheMenuPanelsByPad(t);
  ASSERT_FALSE(HasFatalFailure());
  t.tap(PadButton::down);
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  t.tick();

  const auto enter = [&t](std::string_view board) {
    ASSERT_TRUE(townUsable(t.game));
    EXPECT_EQ(chosenBoard(t), board);
    t.tap(PadButton::a);
    ASSERT_FALSE(townUsable(t.game));
    t.wait(2_frames);
  };
  // B with a window open closes it, and does not go on to leave the town.
  const auto leave = [&t](std::string_view board) {
    t.tap(PadButton::b);
    ASSERT_TRUE(t.waitUntil([&t] { return townUsable(t.game); }, 1_s));
    t.tick();
    EXPECT_EQ(chosenBoard(t), board);
    EXPECT_TRUE(pointerOnBoard(t));
    EXPECT_EQ(t.game.count<vfx_trans>(), 0);
    t.tap(PadButton::right);
  };

  enter("btn_deeds_name");
  ASSERT_NE(t.game.find<deeds_popup>(), nullptr);
  t.tap(PadButton::right);
  EXPECT_TRUE(t.shows(t.text("deeds_h")));
  leave("btn_deeds_name");

  enter("btn_vendor_name");
  ASSERT_NE(t.game.find<bank_popup>(), nullptr);
  EXPECT_EQ(t.game.coins, 2000);
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.coins, 1000);
  EXPECT_EQ(t.saved("Keys"), 110);
  // The 25-key pack is beyond the gold that is left.
  t.tap(PadButton::right);
  EXPECT_TRUE(labelled<p_bankbutton>(t, t.text("keys25")).selected);
  const int refusals = t.timesPlayed(snd_cancel);
  t.tap(PadButton::a);
  EXPECT_EQ(t.timesPlayed(snd_cancel), refusals + 1);
  EXPECT_EQ(t.game.keys, 110);
  leave("btn_vendor_name");

  enter("btn_hire_name");
  auto& hire = t.the<inn_popup>();
  t.tap(PadButton::up);
  EXPECT_EQ(hire.selected, 2);
  t.tap(PadButton::down);
  EXPECT_EQ(hire.selected, 1);
  t.tap(PadButton::a);
  t.wait(0.25_s);
  EXPECT_EQ(t.saved("Lockninja"), 0);
  EXPECT_EQ(t.game.keys, 85);
  leave("btn_hire_name");

  enter("btn_tavern_name");
  auto& quests = t.the<quest_popup>();
  t.tap(PadButton::up);
  EXPECT_EQ(quests.selected, 6);
  EXPECT_TRUE(t.shows(t.text("at6")));
  leave("btn_tavern_name");

  enter("btn_bank_name");
  ASSERT_NE(t.game.find<objKeyExchange>(), nullptr);
  t.tap(PadButton::a);
  EXPECT_EQ(t.game.keys, 84);
  EXPECT_EQ(t.saved("HeroCoins"), 1100);
  leave("btn_bank_name");

  enter("btn_inn_name");
  t.tap(PadButton::right);
  EXPECT_EQ(selectedLabel(t), t.text("ninja"));
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitUntil([&t] { return townUsable(t.game); }, 1_s));
  EXPECT_EQ(t.game.gamecharacter, Hero::ninja);

  // Start leads to the mode row, and quest to the stage select, which opens on stage 1.
  t.tap(PadButton::start);
  t.tap(PadButton::right);
  EXPECT_EQ(selectedLabel(t), t.text("quest"));
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<objStageSelect>(1_s));
  auto& stages = t.the<objStageSelect>();
  t.wait(2_frames);
  t.tap(PadButton::right);
  EXPECT_EQ(stages.selected, 2);
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitUntil([&t] { return t.the<btn_stage_play>().visible; }, 1_s));
  EXPECT_EQ(t.saved("Lockstage2"), 0);
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitForRoom(Room::rm_game_hd));
  expectTheWalkPaid(t);
}

}  // namespace
}  // namespace drel
