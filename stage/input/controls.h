#pragma once

#include "stage/input/pad_buttons.h"

namespace drel {

// The four buttons of the on-screen pad.
struct PadButtons {
  Ref<p_gamepad_button> obj_gamepad_left;
  Ref<p_gamepad_button> obj_gamepad_right;
  Ref<p_gamepad_button> obj_gamepad_pause;
  Ref<p_gamepad_button> obj_gamepad_action;
};

// What keyboard and gamepad have in common: it turns their controls into the stage's commands.
class StageControls : public Object {
 protected:
  // What one key or button did in this tick.
  struct Control {
    template <class Button>
    Control(const Buttons<Button>& all, Button one)
        : pressed(all.pressed(one)), held(all.held(one)), released(all.released(one)) {}

    bool pressed;
    bool held;
    bool released;
  };

  // Gives a pad button the look of its control.
  void follow(Control control, p_gamepad_button& button) const;
  void steer(Control control, int direction) const;
  void walk(int direction) const;
  p_gamepad_button& arrow(int direction) const;
  void closePauseMenu() const;

  PadButtons buttons;
};

// The keyboard, the touch areas and the mouse buttons. It also puts up the stage's display.
class obj_gamepad final : public StageControls {
 public:
  void reanchorPcButtons() { send(&DesktopButton::reanchor); }

 private:
  void create() override;
  void readKeys() override;

  void addPadButtons();
  void addTouchAreas();
  void addDesktopButtons();
  void togglePause();
};

// The gamepad.
class obj_pad_gameplay final : public StageControls {
 public:
  explicit obj_pad_gameplay(const PadButtons& padButtons) { buttons = padButtons; }

 private:
  void create() override;
  void step() override;
  void roomEnd() override { destroy(); }
  void destroyed() override { game().gp = Game::noPad; }

  void readStick(double tilt);

  bool stick = false;  // the stick is pushed
};

}  // namespace drel
