/*
 * Keeps opened controllers in slots and writes their state to the pad of the same index in
 * `Input`. `plugIn` fills a slot and `unplug` empties it, while button and stick events find their
 * pad through `padOf`; those from a controller without a slot are dropped.
 */
#include "runtime/sdl/sdl_gamepads.h"

#include <algorithm>
#include <utility>

namespace drel {
namespace {

constexpr std::pair<SDL_GameControllerButton, PadButton> buttons[]{
    {SDL_CONTROLLER_BUTTON_A, PadButton::a},
    {SDL_CONTROLLER_BUTTON_B, PadButton::b},
    {SDL_CONTROLLER_BUTTON_X, PadButton::x},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::y},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::select},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
};

void press(Pad& pad, const SDL_ControllerButtonEvent& event) {
  for (const auto& [code, button] : buttons) {
    if (code == event.button) pad.set(button, event.state == SDL_PRESSED);
  }
}

void tilt(Pad& pad, const SDL_ControllerAxisEvent& event) {
  // The axis runs from -32768 to 32767, so full left would come to slightly less than -1 without
  // the limit.
  const double share = std::max(-1.0, static_cast<double>(event.value) / SDL_JOYSTICK_AXIS_MAX);
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.leftStick.x = share;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.leftStick.y = share;
}

}  // namespace

void SdlGamepads::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      plugIn(event.cdevice.which, input);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      unplug(event.cdevice.which, input);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* pad = padOf(event.cbutton.which, input)) press(*pad, event.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = padOf(event.caxis.which, input)) tilt(*pad, event.caxis);
      break;
    default:
      break;
  }
}

void SdlGamepads::plugIn(int deviceIndex, Input& input) {
  // An empty handle tests false, so this finds the first free slot.
  const auto slot = std::ranges::find_if(slots_, std::logical_not{});
  // SDL may announce a gamepad twice.
  if (slot == slots_.end() || padOf(SDL_JoystickGetDeviceInstanceID(deviceIndex), input)) return;
  slot->reset(SDL_GameControllerOpen(deviceIndex));
  // If opening fails the slot stays empty for the next gamepad, and the pad is never marked
  // connected.
  if (!*slot) return;
  const char* name = SDL_GameControllerName(slot->get());
  Pad& pad = input.pads.at(slot - slots_.begin());
  pad.connected = true;
  pad.description = name ? name : "";
}

void SdlGamepads::unplug(SDL_JoystickID id, Input& input) {
  Pad* pad = padOf(id, input);
  if (!pad) return;
  *pad = {};
  // Resetting the whole pad has let go of its buttons and stick. The slot comes last, since
  // `padOf` needs it to find the pad.
  slots_.at(pad - input.pads.data()).reset();
}

Pad* SdlGamepads::padOf(SDL_JoystickID id, Input& input) const {
  const SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
  // SDL gives null for an id that is not open. Without the test of `one`, that null would match an
  // empty slot and return the wrong pad.
  const auto slot =
      std::ranges::find_if(slots_, [&](const auto& one) { return one && one.get() == controller; });
  return slot == slots_.end() ? nullptr : &input.pads.at(slot - slots_.begin());
}

}  // namespace drel
