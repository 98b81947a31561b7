#pragma once

#include "menus/pad_navigation.h"
#include "menus/town/buildings.h"

namespace drel {

// Runs the town: its music, the gamepad's steps to whatever window is open, and the keys that lead
// back to the main menu. What is open it reads from the room, and keeps nothing of its own.
class _townController final : public PadNavigation {
 public:
  // Closes every window of the town, and so its buttons work again.
  void closeAllPopups();
  // Opens the stage select a moment later; asked again meanwhile, it still opens one.
  void openStageSelect();
  bool stageSelectPending() const;

  void navigate(Direction direction) override;
  void navigateAccept();
  void navigateBack();

 private:
  void create() override;
  void readKeys() override;
  void step() override;
};

// Lets a gamepad step through the six name boards and open the chosen one. The chosen board shows
// the pointer; the town pad draws nothing itself.
class town_pad final : public Object {
 public:
  // Up and left go to the board before, down and right to the next, round both ends.
  void navigate(Direction direction) {
    move(direction == Direction::up || direction == Direction::left ? -1 : 1);
  }
  // Opens what the chosen board opens.
  void padAccept();

 private:
  void create() override;
  void roomEnd() override { destroy(); }

  void move(int steps);
  // Puts the pointer on the board of `button_index`, and takes it off the one before.
  void applyPadSelection();
  TownLabel* board(int index);

  static constexpr int button_count = 6;
  int button_index_ = 1;
  Ref<TownLabel> last_selected_button;
  // A board that the room makes after the pad still gets its pointer.
  Timer again{this, [this] { applyPadSelection(); }};
};

}  // namespace drel
