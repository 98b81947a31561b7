#pragma once

#include "stage/actor.h"

namespace drel {

// Treasure: it pops up, falls and comes to rest on the floor.
class p_loot : public Actor {
 public:
  bool canBeCaught = true;

 protected:
  static constexpr double sp = 6 * scale;

  void create() override {
    depth = depths::loot;
    velocity = {4.0 * random().sign(), -40};
    gravity = 1.5;
    popup.set(10_frames);
  }

  void step() override {
    if (game().pause) holdTimers();
    if (!popup.running()) {
      if (!settle(sp)) return;
      velocity.x = 0;
      canBeCaught = true;
    } else if (velocity.y > 0 && meetsFloor(velocity.y + gravity)) {
      // A pause has drawn the popup out for so long that it would fall through the floor.
      popup.cancel();
      settle(sp);
    } else if (position.y > floorLine() && !game().pause) {
      popup.hold();
    }
  }

  Timer popup{this, [] {}};  // while it runs, the loot flies freely
};

}  // namespace drel
