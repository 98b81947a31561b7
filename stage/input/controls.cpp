/*
 * Translates keys, touches and the gamepad into messages to the level controller, and lights the
 * on-screen buttons to match. `obj_gamepad` creates the four buttons and hands references to them
 * to the gamepad reader and the desktop's mouse buttons, so all of these work the same pictures.
 * Touch areas stand in for keys and need no handling of their own: `readKeys` sees them as key
 * presses. Walking is sent again on every tick that a control is held, and its release sends the
 * idle command.
 */
#include "stage/input/controls.h"

#include "framework/gamepad.h"
#include "framework/ui/selection.h"
#include "stage/display/badge.h"
#include "stage/display/score_row.h"
#include "stage/display/vitals.h"
#include "stage/level_controller.h"
#include "stage/windows/pause_menu.h"

namespace drel {
namespace {

constexpr double padRow = screenSize.y - 160;

}  // namespace

void StageControls::follow(Control control, p_gamepad_button& button) const {
  if (control.pressed && !game().pause) button.showPressed();
  // Not tied to the pause, unlike the press: a button that was down when the game paused must not
  // stay lit.
  if (control.released) button.showReleased();
}

void StageControls::steer(Control control, int direction) const {
  follow(control, arrow(direction));
  if (control.held) walk(direction);
  if (control.released) send(&p_level_controller::setPlayerIdle);
}

void StageControls::walk(int direction) const {
  send(direction < 0 ? &p_level_controller::moveLeft : &p_level_controller::moveRight);
}

p_gamepad_button& StageControls::arrow(int direction) const {
  return direction < 0 ? *buttons.obj_gamepad_left : *buttons.obj_gamepad_right;
}

void StageControls::closePauseMenu() const { send(&obj_menu_pause::dismiss); }

void obj_gamepad::create() {
  // Must come first, because the gamepad reader and the desktop buttons copy the references in
  // `buttons`.
  addPadButtons();
  addTouchAreas();
  const bool desktop = game().device == Device::desktop;
  const bool windowsPhone = game().os == System::windowsPhone;
  // A desktop device that reports Windows Phone gets neither the gamepad nor the mouse buttons.
  if (!(desktop && windowsPhone)) spawn<obj_pad_gameplay>({}, buttons);
  if (desktop && !windowsPhone) addDesktopButtons();
  spawn<ScoreRow>({});
  spawn<Vitals>({});
  spawn<btn_lvlup>({});
}

void obj_gamepad::addPadButtons() {
  const auto add = [this](double x, const Sprite& normal, const Sprite& pressed) {
    return Ref(spawn<p_gamepad_button>({x, padRow}, normal, pressed));
  };
  const bool narrow = game().os == System::windowsPhone;
  // The order is that of the members of `PadButtons`: left, right, pause, action. All four have
  // the same type, so the compiler would not notice a swap.
  buttons = {
      add((narrow ? 60 : 100) * scale, spr_hud_default_left, spr_hud_default_left_pressed),
      add((narrow ? 240 : 305) * scale, spr_hud_default_right, spr_hud_default_right_pressed),
      add(screenSize.x / 2, spr_hud_default_pause, spr_hud_default_pause_pressed),
      add(screenSize.x - 100 * scale, spr_hud_default_button, spr_hud_default_button_pressed),
  };
}

void obj_gamepad::addTouchAreas() {
  constexpr double w = 100 * scale;
  Input& input = game().input;
  input.addTouchArea(Box::from({0, padRow - w}, {2 * w, 2 * w}), Key::left);
  // Centred on the wide layout's button and reaching from 205 to 405 * scale, which also takes in
  // the narrow layout's button at 240.
  input.addTouchArea(Box::from({305 * scale - w, padRow - w}, {2 * w, 2 * w}), Key::right);
  input.addTouchArea(Box::from(Vec2{screenSize.x / 2, padRow} - scaled(50, 50), scaled(140, 140)),
                     Key::enter);
  input.addTouchArea(Box::from({screenSize.x - 230 * scale, padRow - w}, {300 * scale, 2 * w}),
                     Key::space);
}

void obj_gamepad::addDesktopButtons() {
  // The buttons are spawned at the origin, as `reanchor` works out their position from this place
  // in the view.
  constexpr double row = roomH - 116 * scale;
  spawn<btn_pc_left>({}, *buttons.obj_gamepad_left, Vec2{108 * scale, row});
  spawn<btn_pc_right>({}, *buttons.obj_gamepad_right, Vec2{286 * scale, row});
  spawn<btn_pc_action>({}, *buttons.obj_gamepad_action, Vec2{roomW - 108 * scale, row});
  spawn<btn_pc_pause>({}, *buttons.obj_gamepad_pause, Vec2{roomW / 2, roomH - 112 * scale});
}

void obj_gamepad::readKeys() {
  const Buttons<Key>& keys = game().input.keys();
  for (const Key key : {Key::left, Key::a}) steer({keys, key}, -1);
  for (const Key key : {Key::right, Key::d}) steer({keys, key}, 1);
  for (const Key key : {Key::space, Key::up, Key::w}) {
    follow({keys, key}, *buttons.obj_gamepad_action);
    // Sent on every tick while the key is held, whereas the gamepad sends it once for each press.
    // A hero who should act once for each press has to tell the repeats apart.
    if (keys.held(key)) send(&p_level_controller::useAction);
  }

  if (keys.held(Key::enter)) send(&p_level_controller::pauseWithinSection);
  follow({keys, Key::escape}, *buttons.obj_gamepad_pause);
  const bool mobile = game().os == System::iOs || game().os == System::android;
  if (keys.released(Key::escape) || (mobile && (keys.held(Key::m) || keys.released(Key::h)))) {
    togglePause();
  }
}

// What letting go of Escape does; on phones M and H do the same.
void obj_gamepad::togglePause() {
  // The phone keys never pass through `follow`, so the look is reset here for them too.
  buttons.obj_gamepad_pause->showReleased();
  if (game().pause) {
    closePauseMenu();
  } else {
    send(&p_level_controller::pauseWithinSection);
  }
}

void obj_pad_gameplay::create() {
  scp_game_pad_connect(game());
  // The connection is tried first; without a pad in use this object has nothing to read and ends
  // itself.
  if (!game().padInUse()) destroy();
}

void obj_pad_gameplay::step() {
  const Pad& pad = game().pad();
  readStick(pad.leftStick.x);
  // The stick takes precedence: while it is pushed the direction buttons are not read, so letting
  // go of one cannot stop the walk.
  if (!stick) {
    steer({pad, PadButton::left}, -1);
    steer({pad, PadButton::right}, 1);
  }

  follow({pad, PadButton::a}, *buttons.obj_gamepad_action);
  if (pad.pressed(PadButton::a)) send(&p_level_controller::useAction);

  if (pad.released(PadButton::start) || pad.released(PadButton::select)) {
    if (game().pause) {
      closePauseMenu();
    } else {
      send(&p_level_controller::openPauseMenu);
    }
  }
  if (pad.released(PadButton::y) && !game().merchant) send(&btn_lvlup::openShop);
}

void obj_pad_gameplay::readStick(double tilt) {
  if (std::abs(tilt) > StickLatch::deadZone) {
    // Leaves `stick` as it was, so a stick let go during the pause still releases the arrows
    // below.
    if (game().pause) return;
    const int direction = tilt < 0 ? -1 : 1;
    walk(direction);
    if (!std::exchange(stick, true)) arrow(direction).showPressed();
  } else if (std::exchange(stick, false)) {
    // The stick can swing from one side to the other without a tick in the dead zone, and only the
    // first side was lit. Releasing both arrows covers either case.
    for (const int direction : {-1, 1}) arrow(direction).showReleased();
    send(&p_level_controller::setPlayerIdle);
  }
}

}  // namespace drel
