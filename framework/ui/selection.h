#pragma once

#include <vector>

#include "framework/ui/button.h"

namespace drel {

// The gamepad's choice among a window's buttons. It wraps at both ends.
class Selection {
 public:
  template <class T>
  T& add(T& button) {
    buttons_.emplace_back(button);
    return button;
  }

  int button_count() const { return static_cast<int>(buttons_.size()); }
  // Counted from 1; 0 while nothing is selected.
  int button_index() const { return index_; }
  Button* selected_button() const { return index_ > 0 ? buttons_[index_ - 1].get() : nullptr; }

  // Selects the button of that index, counted round the ends.
  void applySelection(int index);
  void move(int steps) { applySelection(index_ == 0 && steps < 0 ? steps + 1 : index_ + steps); }
  void clickSelected() const;

 private:
  std::vector<Ref<Button>> buttons_;
  int index_ = 0;
};

enum class Direction { up, down, left, right };

// Turns a gamepad into steps: one for each push of the left stick, one for each release of the
// d-pad.
class StickLatch {
 public:
  static constexpr double deadZone = 0.25;

  // The steps of this tick. The d-pad counts only while the stick is at rest.
  std::vector<Direction> read(const Pad& pad);

 private:
  bool stick = false;
};

}  // namespace drel
