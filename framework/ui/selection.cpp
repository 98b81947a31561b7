/*
 * Moves the selected mark among a window's buttons and reads steps from a gamepad, remembering
 * between ticks whether the stick was pushed.
 */
#include "framework/ui/selection.h"

namespace drel {

void Selection::applySelection(int index) {
  if (buttons_.empty()) return;
  if (Button* last = selected_button()) last->selected = false;
  // `%` keeps the sign of its left side, so the count is added before the second `%`: of 3
  // buttons, index 0 becomes 3 and index 4 becomes 1.
  index_ = ((index - 1) % button_count() + button_count()) % button_count() + 1;
  if (Button* next = selected_button()) next->selected = true;
}

void Selection::clickSelected() const {
  if (Button* button = selected_button()) button->click();
}

std::vector<Direction> StickLatch::read(const Pad& pad) {
  const Vec2 tilt = pad.leftStick;
  const bool vertical = std::abs(tilt.y) > deadZone;
  const bool wasPushed = std::exchange(stick, vertical || std::abs(tilt.x) > deadZone);

  std::vector<Direction> steps;
  if (!stick) {
    if (pad.released(PadButton::up)) steps.push_back(Direction::up);
    if (pad.released(PadButton::down)) steps.push_back(Direction::down);
    if (pad.released(PadButton::left)) steps.push_back(Direction::left);
    if (pad.released(PadButton::right)) steps.push_back(Direction::right);
  } else if (!wasPushed && vertical) {
    // A diagonal push counts as vertical, since `vertical` is tested first.
    steps.push_back(tilt.y < 0 ? Direction::up : Direction::down);
  } else if (!wasPushed) {
    steps.push_back(tilt.x < 0 ? Direction::left : Direction::right);
  }
  return steps;
}

}  // namespace drel
