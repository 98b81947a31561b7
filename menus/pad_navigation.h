#pragma once

#include "framework/ui/window.h"

namespace drel {

// Reads the gamepad in a menu room: each step and each accept sounds, and reaches the open panels.
class PadNavigation : public Object {
 protected:
  void create() override;
  // Stick and d-pad. A child adds its own buttons.
  void step() override;
  void roomEnd() override { destroy(); }
  // The next room looks for the pad anew.
  void destroyed() override { game().gp = Game::noPad; }

  void navigateAccept();

 private:
  StickLatch latch_;
};

}  // namespace drel
