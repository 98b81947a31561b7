#include "stage/windows/stage_window.h"

namespace drel {

void StageWindow::create() {
  p_window::create();
  StageWindow* top = nullptr;
  for (StageWindow& window : game().all<StageWindow>()) {
    if (&window != this && window.visible) top = &window;
  }
  if (top) {
    covered_ = *top;
    top->hideMenu();
  }
  settleRunFlags();
}

void StageWindow::destroyed() {
  // Closed from under the window over it, it passes its own place in the stack to that one, so
  // that the window below shows again only when the top one closes.
  for (StageWindow& window : game().all<StageWindow>()) {
    if (window.covered_.get() == this) {
      window.covered_ = covered_;
      return settleRunFlags();
    }
  }
  if (covered_) covered_->showAgain();
  settleRunFlags();
}

void StageWindow::settleRunFlags() const {
  Game& live = game();
  live.pause = live.merchant = false;
  for (const StageWindow& window : live.all<StageWindow>()) {
    live.pause = live.pause || window.holds_.pause;
    live.merchant = live.merchant || window.holds_.merchant;
  }
}

bool StageWindow::stepAlongRow(StickLatch& latch, const std::function<void()>& stepped) {
  const std::vector<Direction> steps = latch.read(game().pad());
  if (!readsPad()) return false;
  for (const Direction direction : steps) {
    if (direction != Direction::left && direction != Direction::right) continue;
    fxPlay(snd_menu_move);
    selection.move(direction == Direction::left ? -1 : 1);
    stepped();
  }
  return true;
}

}  // namespace drel
