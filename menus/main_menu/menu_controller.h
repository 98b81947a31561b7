#pragma once

#include "menus/pad_navigation.h"

namespace drel {

// Runs the main menu: it shows one panel at a time and hands the gamepad's steps to it.
class _menuController final : public Object {
 public:
  // Where the main buttons and the settings hang.
  static constexpr Vec2 anchor{roomW / 2, roomH - roomH / 4};

  void showMainButtons();
  void openSettings();
  void openModeChoice();
  void openCharacterChoice();
  void openLanguages();
  void openKeyBank();
  // Brings the main buttons back a moment after the key bank has gone.
  void returnFromKeyBank() { mainButtonsTimer.set(5_frames); }
  void openAbout();
  // Shows an advertisement that fell due, if the service has one.
  void showPendingAd();
  // `laid` counts the languages from 1, in the order of the language panel.
  void applyLanguage(int laid);

  void navigateUp() { navigate(Direction::up); }
  void navigateDown() { navigate(Direction::down); }
  void navigateLeft() { navigate(Direction::left); }
  void navigateRight() { navigate(Direction::right); }
  void navigate(Direction direction);
  void navigateAccept();
  void navigateBack();

  // The open panel; none while one panel gives way to the next.
  NavigablePanel* panel() const { return button_boss.get(); }

 private:
  void create() override;
  void readKeys() override;
  void roomEnd() override { destroy(); }
  void destroyed() override;

  void closePanel();
  void showScenery(bool logo, bool post);
  void createSettings();
  void createModeChoice();
  void createCharacterChoice();
  void createLanguages();
  void createKeyBank();
  void comeBack();
  // What follows a choice in the rows.
  void modeChosen();
  void heroChosen();

  Ref<NavigablePanel> button_boss;
  Timer settingsTimer{this, [this] { createSettings(); }};
  Timer modeTimer{this, [this] { createModeChoice(); }};
  Timer characterTimer{this, [this] { createCharacterChoice(); }};
  Timer languagesTimer{this, [this] { createLanguages(); }};
  Timer keyBankTimer{this, [this] { createKeyBank(); }};
  Timer mainButtonsTimer{this, [this] { comeBack(); }};
};

// Turns the gamepad into the main menu's commands.
class obj_pad_mainmenu final : public PadNavigation {
  void step() override;
  void navigate(Direction direction) override { send(&_menuController::navigate, direction); }
};

}  // namespace drel
