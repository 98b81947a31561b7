#pragma once

#include <functional>

#include "framework/ui/window.h"

namespace drel {

// What a window holds still for as long as it is open.
struct Holds {
  bool pause = false;     // the fight and the hero's controls; no pause menu opens over it
  bool merchant = false;  // the fight alone: the pause menu may still open over it
};

// A window of the stage. One opened over another hides that one until it closes, so the player
// sees and works only the window on top, and then gets the one below back as it was. While any
// open window holds the fight, `pause` is set, and `merchant` likewise.
class StageWindow : public p_window {
 public:
  // The player opened a window over this one.
  virtual void hideMenu() { setVisible(false); }
  // The window over this one has closed.
  virtual void showAgain() { setVisible(true); }

 protected:
  explicit StageWindow(Holds holds = {}) : holds_(holds) {}

  // A child runs these first.
  void create() override;
  void destroyed() override;
  // It closes with its room, and gives back what it held.
  void roomEnd() override { destroy(); }

  // Whether the gamepad's presses are this window's: it is on top and a pad is in use.
  bool readsPad() const { return onTop() && game().padInUse(); }
  // Steps the selection along a row by the stick and the d-pad, left and right alone, when the
  // pad is this window's, and calls `stepped` after each step. The latch reads the pad either way,
  // so that a push held from below does not carry over. False if the pad is not this window's.
  bool stepAlongRow(
      StickLatch& latch, const std::function<void()>& stepped = [] {});

 private:
  void settleRunFlags() const;

  Holds holds_;
  Ref<StageWindow> covered_;  // the window that was on top when this one opened
};

}  // namespace drel
