/*
 * Merges keyboard and fingers into one set of keys: each change to either source works the whole
 * set out afresh, and `Buttons` records just the differences.
 */
#include "runtime/input.h"

namespace drel {

void Input::setKey(Key key, bool down) {
  keyboard_[static_cast<std::size_t>(key)] = down;
  updateKeys();
}

void Input::addTouchArea(const Box& area, Key key) { touchAreas_.push_back({area, key}); }

void Input::clearTouchAreas() {
  touchAreas_.clear();
  updateKeys();
}

void Input::moveFinger(std::int64_t finger, Vec2 at) {
  fingers_[finger] = at;
  updateKeys();
}

void Input::liftFinger(std::int64_t finger) {
  fingers_.erase(finger);
  updateKeys();
}

void Input::loseFocus() {
  keyboard_.reset();
  fingers_.clear();
  keys_.releaseAll();
  // Unlike the keys, the mouse records no release, and its position returns to (-1, -1).
  mouse = {};
}

void Input::endTick() {
  keys_.endTick();
  mouse.endTick();
  for (Pad& pad : pads) pad.endTick();
}

void Input::updateKeys() {
  // A key held by both keyboard and finger stays down until both let go.
  auto down = keyboard_;
  for (const auto& [finger, at] : fingers_) {
    for (const auto& [area, key] : touchAreas_) {
      if (area.contains(at)) down.set(static_cast<std::size_t>(key));
    }
  }
  for (std::size_t key = 0; key < down.size(); ++key) keys_.set(static_cast<Key>(key), down[key]);
}

}  // namespace drel
