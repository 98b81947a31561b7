#pragma once

#include <functional>

#include "tools/driver/driver.h"

namespace drel {

class Instance;

// A simple-minded player for a stage: it looks at what the screen shows and answers with the keys
// alone. It walks at the nearest foe, strikes or jumps once the foe is in reach, gathers what
// falls, opens the boss's chest and otherwise presses on to the right.
class Bot {
 public:
  explicit Bot(Driver& driver) : driver_(driver) {}
  ~Bot() { letGo(); }
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // Looks, sets the keys, and lets one tick pass.
  void play();
  // Plays until the condition holds; false if it still does not after `limit`.
  bool playUntil(const std::function<bool()>& condition, Frames limit);
  // Lets go of every key.
  void letGo();

  // How close a foe must come before the hero acts; the dearer the weapon, the further it reaches.
  double reach = 150 * scale / 2;

 private:
  // Where the hero wants to be, and whether to act this tick.
  struct Intent {
    double toward = 0;  // a room x, or 0 to stand still
    bool act = false;
  };

  Intent decide();
  void steerTo(double x, double from);
  void hold(Key key, bool down);

  Driver& driver_;
  bool acted_ = false;  // the action key went down in the last tick
};

}  // namespace drel
