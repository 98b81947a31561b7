#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace drel {

enum class Key { left, right, up, a, d, w, h, m, space, enter, escape, shift, backspace, count };
enum class PadButton { a, b, x, y, start, select, up, down, left, right, count };
enum class MouseButton { left, count };

// A set of buttons, with what happened to each in this tick. A tap that begins and ends between
// two ticks counts as pressed, held and released.
template <class Button>
class Buttons {
 public:
  bool pressed(Button button) const { return pressed_[index(button)]; }
  bool held(Button button) const { return down_[index(button)] || pressed(button); }
  bool released(Button button) const { return released_[index(button)]; }

  void set(Button button, bool down) {
    if (down_[index(button)] == down) return;
    down_[index(button)] = down;
    (down ? pressed_ : released_).set(index(button));
  }
  void releaseAll() {
    released_ |= down_;
    down_.reset();
  }
  void endTick() {
    pressed_.reset();
    released_.reset();
  }

 private:
  static constexpr std::size_t index(Button button) { return static_cast<std::size_t>(button); }
  std::bitset<static_cast<std::size_t>(Button::count)> down_, pressed_, released_;
};

struct Pad : Buttons<PadButton> {
  bool connected = false;
  std::string description;
  Vec2 leftStick;  // each axis from -1 to 1
};

struct Mouse : Buttons<MouseButton> {
  Vec2 position{-1, -1};  // in screen pixels
};

// The state of keyboard, mouse, fingers and gamepads. The platform feeds it; the game reads it.
class Input {
 public:
  static constexpr int padSlots = 8;

  const Buttons<Key>& keys() const { return keys_; }
  void setKey(Key key, bool down);

  // A finger in a touch area holds the area's key. Areas are in screen pixels and end with the
  // room.
  void addTouchArea(const Box& area, Key key);
  void clearTouchAreas();
  void moveFinger(std::int64_t finger, Vec2 at);
  void liftFinger(std::int64_t finger);

  // Lets go of every key, finger and mouse button without clicking anything.
  void loseFocus();
  void endTick();

  Mouse mouse;
  std::array<Pad, padSlots> pads;
  bool quitRequested = false;

 private:
  struct TouchArea {
    Box area;
    Key key;
  };

  void updateKeys();

  Buttons<Key> keys_;
  std::bitset<static_cast<std::size_t>(Key::count)> keyboard_;
  std::vector<TouchArea> touchAreas_;
  std::map<std::int64_t, Vec2> fingers_;
};

}  // namespace drel
