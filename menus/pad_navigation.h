#pragma once

#include "framework/ui/window.h"

namespace drel {

// Reads the gamepad in a menu room and gives its steps to the room's controller: one for each push
// of the left stick, one for each release of the d-pad.
class PadNavigation : public Object {
 protected:
  void create() override;
  // Stick and d-pad. A child adds its own buttons.
  void step() override;
  void roomEnd() override { destroy(); }
  // The next room looks for the pad anew.
  void destroyed() override { game().gp = Game::noPad; }

  virtual void navigate(Direction direction) = 0;

 private:
  StickLatch latch_;
};

}  // namespace drel
