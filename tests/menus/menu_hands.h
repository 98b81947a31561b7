#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "menus/choice/choice_rows.h"
#include "tests/test_game.h"

namespace drel {

// One of the open row's offers, by its text key.
inline ChoiceButton& offer(TestGame& t, std::string_view textKey) {
  for (ChoiceButton& button : t.game.all<ChoiceButton>()) {
    if (button.choice.textKey == textKey) return button;
  }
  throw std::runtime_error("no offer " + std::string(textKey));
}

// The label of the gamepad's selection; empty if nothing is selected.
inline std::string selectedLabel(TestGame& t) {
  for (const Button& button : t.game.all<Button>()) {
    if (button.selected) return button.text;
  }
  return "";
}

// Pushes the left stick for a few ticks and lets it go.
inline void push(TestGame& t, Vec2 tilt) {
  t.pad().leftStick = tilt;
  t.tick(3);
  t.pad().leftStick = {};
  t.tick();
}

}  // namespace drel
