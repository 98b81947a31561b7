#pragma once

#include <functional>

#include "tools/driver/driver.h"

namespace drel {

// The ways in which a player can work the stage.
enum class Hands { keyboard, mouse, touch, gamepad };

// A simple-minded player for a stage: it looks at what the screen shows and answers through one
// kind of input alone. It walks at the nearest foe and fights it in its hero's way, gathers what
// falls, opens the boss's chest and otherwise presses on to the right.
class Bot {
 public:
  // With a gamepad, plug it in before the stage room opens.
  explicit Bot(Driver& driver, Hands hands = Hands::keyboard) : driver_(driver), hands_(hands) {}
  ~Bot() { letGo(); }
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // Looks, works the controls, and lets one tick pass.
  void play();
  // Plays until the condition holds; false if it still does not after `limit`.
  bool playUntil(const std::function<bool()>& condition, Frames limit);
  // Lets go of every control.
  void letGo();

  // How close a foe must come before the hero acts.
  double reach = 75 * scale;

 private:
  enum class Control { left, right, action };

  // Which way the hero wants to go (-1, 0 or 1), and whether to act this tick.
  struct Intent {
    int way = 0;
    bool act = false;
  };

  Intent decide() const;
  void work(Control control, bool down);
  // Where the mouse or a finger works a control, on the screen.
  Vec2 placeOf(Control control) const;

  Driver& driver_;
  Hands hands_;
  bool acted_ = false;  // the action went down in the last tick
};

}  // namespace drel
