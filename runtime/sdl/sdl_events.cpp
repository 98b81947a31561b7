/*
 * Drains SDL's event queue into `Input` once per `poll`, sending each event to a handler by type
 * and leaving unknown ones to the gamepads. Between polls it remembers which physical keys are
 * down and where the pointer was last, because the events tell only of changes.
 */
#include "runtime/sdl/sdl_events.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace drel {
namespace {

constexpr std::pair<SDL_Keycode, Key> keys[]{
    {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},
    {SDLK_a, Key::a},
    {SDLK_d, Key::d},
    {SDLK_w, Key::w},
    {SDLK_h, Key::h},
    {SDLK_m, Key::m},
    {SDLK_SPACE, Key::space},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_ESCAPE, Key::escape},
    {SDLK_LSHIFT, Key::shift},
    {SDLK_RSHIFT, Key::shift},
    {SDLK_BACKSPACE, Key::backspace},
};

// A layout with no Latin letters, such as the Russian, has them where an American keyboard does.
SDL_Keycode latinCode(const SDL_Keysym& key) {
  // The Greek block starts here, with Cyrillic after it. A Russian key giving 0x444 in the place
  // of A becomes `SDLK_a`, while a French layout keeps its own letters, since they lie below.
  constexpr SDL_Keycode firstNonLatin = 0x370;
  const bool onLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  return onLetterKey && key.sym >= firstNonLatin ? SDLK_a + (key.scancode - SDL_SCANCODE_A)
                                                 : key.sym;
}

std::optional<Key> toKey(const SDL_Keysym& pressed) {
  for (const auto& [code, key] : keys) {
    if (code == latinCode(pressed)) return key;
  }
  return std::nullopt;
}

}  // namespace

SdlEvents::SdlEvents(const SdlWindow& window) : window_(window) {
  // A finger also works the menus as a mouse, but the mouse never counts as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlEvents::poll(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, input);
  // A click counts where it was made, however far the mouse has moved on since.
  Mouse& mouse = input.mouse;
  if (!mouse.pressed(MouseButton::left) && !mouse.released(MouseButton::left)) {
    // Motion events change only `pointer_`, so this is where ordinary movement reaches the game.
    mouse.position = pointer_;
  }
}

void SdlEvents::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:  // the window's close button, and SIGINT or SIGTERM as SDL catches them
      input.quitRequested = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key, input);
      break;
    case SDL_MOUSEMOTION:
      movePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleClick(event.button, input);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger, input);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window, input);
      break;
    default:
      gamepads_.handle(event, input);
  }
}

void SdlEvents::handleKey(const SDL_KeyboardEvent& event, Input& input) {
  if (event.state == SDL_PRESSED) {
    const std::optional<Key> key = toKey(event.keysym);
    // Held keys repeat their press event; only the first one counts.
    if (!key || event.repeat != 0) return;
    // Stored by physical key, so the release finds the same `Key` even if the layout has changed
    // in between.
    keysDown_[event.keysym.scancode] = *key;
    input.setKey(*key, true);
  } else if (const auto lifted = keysDown_.extract(event.keysym.scancode)) {
    const auto isTwin = [&](const auto& other) { return other.second == lifted.mapped(); };
    // The lifted key is already out of the map. With both Shift keys down, releasing the left one
    // finds the right one still there, and shift stays pressed.
    input.setKey(lifted.mapped(), std::ranges::any_of(keysDown_, isTwin));
  }
}

void SdlEvents::handleClick(const SDL_MouseButtonEvent& event, Input& input) {
  if (event.button != SDL_BUTTON_LEFT) return;
  movePointer(event.x, event.y);
  // Set here because `poll` leaves the position alone when the button has just changed.
  input.mouse.position = pointer_;
  input.mouse.set(MouseButton::left, event.state == SDL_PRESSED);
}

void SdlEvents::handleFinger(const SDL_TouchFingerEvent& event, Input& input) const {
  // The device types above direct are the indirect ones, where a touch has no place on the screen.
  // An invalid type, being -1, still passes as a touch screen.
  const bool onTrackpad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
  if (onTrackpad) return;
  if (event.type == SDL_FINGERUP) {
    input.liftFinger(event.fingerId);
  } else {
    input.moveFinger(event.fingerId, window_.fingerToScreen({event.x, event.y}));
  }
}

void SdlEvents::handleWindow(const SDL_WindowEvent& event, Input& input) {
  // Outside the window the pointer goes back to the position a fresh `Mouse` has.
  if (event.event == SDL_WINDOWEVENT_LEAVE) pointer_ = Mouse{}.position;
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Once forgotten, a key that is released later finds no entry and changes nothing.
    keysDown_.clear();
    input.loseFocus();
  }
}

void SdlEvents::movePointer(int x, int y) {
  pointer_ = window_.mouseToScreen({static_cast<double>(x), static_cast<double>(y)});
}

}  // namespace drel
