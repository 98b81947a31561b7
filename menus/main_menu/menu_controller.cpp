/*
 * Swaps the main menu's panels through one reference, button_boss. To change panels it usually
 * destroys the current one and sets a one-frame timer, whose callback spawns the next and stores
 * it. In between the reference is empty, so a pad step then makes its sound and moves nothing. The
 * about window is spawned at once and is not stored. Choices in the mode and hero rows come back
 * through callbacks, which start the game or open the next row.
 */
#include "menus/main_menu/menu_controller.h"

#include "framework/game_controller.h"
#include "framework/progress.h"
#include "menus/choice/choice_rows.h"
#include "menus/main_menu/about.h"
#include "menus/main_menu/languages.h"
#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/parade.h"
#include "menus/main_menu/scenery.h"
#include "menus/town_popups/key_bank.h"

namespace drel {
namespace {

constexpr int advertKind = 0;

}  // namespace

void _menuController::create() {
  // Stays on until destroyed(), which roomEnd() brings about.
  game().platform.advertising().enable(advertKind, {0, 0});
  spawn<obj_pad_mainmenu>({});
  // Only rampage plays the dragon, so the menu's saves must not store the hero's gold under it.
  if (game().gamecharacter == Hero::dragon) game().chooseHero(Hero::hero);
  send(&_mgc::playMenuMusic);
  showMainButtons();
  // The slimes come from a fifth spawner, which buildMenuScenery puts up.
  spawn<obj_mm_orc_spawner>(paradeEntrance);
  spawn<obj_mm_scorp_spawner>(paradeEntrance);
  spawn<obj_mm_pirate_spawner>(paradeEntrance);
  spawn<obj_mm_ninja_spawner>(paradeEntrance);
}

void _menuController::destroyed() { game().platform.advertising().disable(advertKind); }

void _menuController::readKeys() {
  if (game().input.keys().pressed(Key::backspace) && game().os != System::iOs) world().endGame();
}

void _menuController::showMainButtons() {
  game().destroyAll<p_MenuBacks>();
  button_boss = spawn<objMainButtons>(anchor);
  showScenery(true, true);
}

void _menuController::closePanel() {
  button_boss.destroy();
  button_boss = {};
}

void _menuController::showScenery(bool logo, bool post) {
  // A hidden logo is also silent, since its mouseRelease tests visible.
  for (p_logo& shown : game().all<p_logo>()) shown.visible = logo;
  for (obj_post& shown : game().all<obj_post>()) shown.visible = post;
}

void _menuController::openSettings() {
  closePanel();
  settingsTimer.set(1_frames);
}

void _menuController::createSettings() { button_boss = spawn<objMainSettingsButtons>(anchor); }

void _menuController::openModeChoice() {
  closePanel();
  // The post stays up one frame longer, until createModeChoice hides both.
  for (p_logo& logo : game().all<p_logo>()) logo.visible = false;
  modeTimer.set(1_frames);
}

void _menuController::createModeChoice() {
  // The callback tests its Ref, so a choice made after this controller has gone does nothing.
  auto& row = spawn<objModeButtons>(roomCentre, [self = Ref(*this)] {
    if (self) self->modeChosen();
  });
  row.addButton<btn_Back>(row.backPlace());
  button_boss = row;
  showScenery(false, false);
}

void _menuController::modeChosen() {
  // Rampage skips the hero row; the other modes start from heroChosen.
  if (game().gamemode == Mode::rampage) {
    scp_load_level(game());
    game().logEvent("Main Menu to Game");
  } else {
    openCharacterChoice();
  }
}

void _menuController::openCharacterChoice() {
  closePanel();
  characterTimer.set(1_frames);
}

void _menuController::createCharacterChoice() {
  auto& row = spawn<objCharacterButtons>(roomCentre, 0.5_s, [self = Ref(*this)] {
    if (self) self->heroChosen();
  });
  row.addButton<btn_Back>(row.backPlace());
  button_boss = row;
}

void _menuController::heroChosen() {
  if (game().gamemode == Mode::slayer) {
    game().goToRoom(Room::rm_slayer_hd);
  } else {
    scp_load_level(game());
  }
  game().logEvent("Main Menu to Game");
}

void _menuController::openLanguages() {
  closePanel();
  languagesTimer.set(1_frames);
}

void _menuController::createLanguages() { button_boss = spawn<objMainLangs>(anchor); }

void _menuController::applyLanguage(int laid) {
  // With five languages, say, 1 to 5 give entries 0 to 4, while 0 or 6 falls back to entry 0.
  const bool known = laid >= 1 && laid <= std::ssize(languages);
  const Language& language = languages[known ? laid - 1 : 0];
  game().setLanguage(language);
  game().logEvent("Set Language UI = " + std::string(language.code));
  closePanel();
  // The planks read their texts when created, so the settings come back in the new language.
  settingsTimer.set(1_frames);
}

void _menuController::openKeyBank() {
  closePanel();
  showScenery(false, false);
  keyBankTimer.set(1_frames);
}

void _menuController::createKeyBank() { button_boss = spawn<bank_popup>(roomCentre); }

void _menuController::comeBack() {
  button_boss = {};
  showMainButtons();
}

void _menuController::openAbout() {
  game().destroyAll<p_MenuBacks>();
  // Keeps panel() null while the about window is open.
  button_boss = {};
  spawn<wnd_about>(roomCentre);
}

void _menuController::showPendingAd() {
  Advertising& adverts = game().platform.advertising();
  if (game().showAd && adverts.hasInterstitial()) adverts.showInterstitial();
  // Cleared even when none was ready, so a due advertisement is dropped and not kept for later.
  game().showAd = false;
}

void _menuController::navigate(Direction direction) {
  fxPlay(snd_menu_move);
  if (NavigablePanel* open = panel()) open->navigate(direction);
}

void _menuController::navigateAccept() {
  fxPlay(snd_click);
  if (NavigablePanel* open = panel()) open->navigateAccept();
}

void _menuController::navigateBack() {
  fxPlay(snd_cancel);
  // Back goes by the buttons present and not by panel(), so it needs nothing in button_boss.
  for (btn_Back& back : game().all<btn_Back>()) back.click();
  for (btn_about_back& back : game().all<btn_about_back>()) back.click();
}

void obj_pad_mainmenu::step() {
  PadNavigation::step();
  const Pad& pad = game().pad();
  // Releasing both in one frame sends a single accept.
  if (pad.released(PadButton::a) || pad.released(PadButton::start)) {
    send(&_menuController::navigateAccept);
  }
  if (pad.released(PadButton::b) || pad.released(PadButton::select)) {
    send(&_menuController::navigateBack);
  }
}

}  // namespace drel
