#pragma once

#include "framework/ui/window.h"

namespace drel {

// A plank of the main menu. It acts a quarter second after its click, so the click is heard first.
class MainMenuButton : public DelayedButton {
 protected:
  MainMenuButton(const char* textKey, int ornament) : textKey_(textKey), ornament_(ornament) {}

  void create() override;
  void draw(Canvas& canvas) override { p_menu_button::draw(canvas); }

 private:
  const char* textKey_;
  int ornament_;
};

// "Adventure": on to the choice of a mode.
class btn_Play final : public MainMenuButton {
 public:
  btn_Play() : MainMenuButton("adventure", 1) {}

 private:
  void act() override;
};

// Off to the town. Only the first click counts, however many follow while the curtain falls.
class btn_Village final : public MainMenuButton {
 public:
  btn_Village() : MainMenuButton("town", 2) {}

 private:
  void act() override;

  bool do_once = false;
};

// "Settings": the volumes, the screen and the language.
class btn_Settings final : public MainMenuButton {
 public:
  btn_Settings() : MainMenuButton("settings", 3) {}

 private:
  void act() override;
};

// The fourth plank: where the system sells keys it opens the key bank, elsewhere it quits.
class btn_Gamecenter final : public MainMenuButton {
 public:
  explicit btn_Gamecenter(bool opensKeyBank)
      : MainMenuButton(opensKeyBank ? "getkeys" : "exit", 4), opensKeyBank_(opensKeyBank) {}

 private:
  void act() override;

  bool opensKeyBank_;
};

// The fifth plank, on macOS only: it quits.
class btn_osx_exit final : public MainMenuButton {
 public:
  btn_osx_exit() : MainMenuButton("exit", 1) {}

 private:
  void act() override { world().endGame(); }
};

// The main menu's first panel: its planks, top to bottom, hanging on the post.
class objMainButtons final : public p_MenuBacks {
  void create() override;
  void draw(Canvas& canvas) override;
};

// The way back to the main buttons from any panel. The panel writes its prompt on the bottom line;
// the button itself shows only the mouse where to click.
class btn_Back final : public DelayedButton {
  void create() override;
  void act() override;
};

}  // namespace drel
