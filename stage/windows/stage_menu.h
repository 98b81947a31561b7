#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "stage/windows/stage_window.h"

namespace drel {

// A plank of the pause menu, the game-over menu or the shop. It acts at once on its click, unless
// it is hidden.
class MenuPlank : public p_menu_button {
 public:
  void click() override;

 protected:
  MenuPlank(const char* textKey, std::function<void()> act)
      : textKey_(textKey), act_(std::move(act)) {}

  void create() override;

 private:
  const char* textKey_;
  std::function<void()> act_;
};

// The pause menu and the game-over menu: a column of planks over a box, stepped through with the
// pad's up and down. Both lead out of the stage, to a fresh start of it or to the town; after a
// death, either way costs a quarter of the hero's gold.
class StageMenu : public StageWindow {
 public:
  void restart();
  void returnToTown();

 protected:
  // Where the box behind the planks begins, and how it is stretched.
  struct BoxShape {
    double top;  // in half-size units
    Scale scale;
  };

  StageMenu(Holds holds, BoxShape box) : StageWindow(holds), box_(box) {}

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  // The planks from the top, as the gamepad steps through them.
  template <class T, class... Args>
  T& addPlank(int row, Args&&... args) {
    return addChoice<T>({xbase, (231 + 86 * row) * scale}, std::forward<Args>(args)...);
  }
  // Whether a choice is still open: none is once the way out of the stage is taken.
  virtual bool takesChoices() const { return !leaving_; }
  // The gamepad's buttons other than up, down and A.
  virtual void readPad(const Pad& /*pad*/) {}
  // What every record of the run carries, then `more`.
  AnalyticsEvent::Values runValues(std::initializer_list<std::pair<std::string, int>> more) const;

  double xbase = 0;  // the view's centre when it opened

 private:
  enum class WithGold : bool { no, yes };

  std::optional<int> stagePlayed() const;
  // Records the way out; after a death the run's scores are kept first and its gold cut after.
  void endRun(std::string event, WithGold gold);
  // After a death the choice waits while the gold's loss is shown.
  void leave(std::function<void()> way);
  void fadeInBox();

  BoxShape box_;
  Picture mui;
  double boxAlpha = 0;
  StickLatch latch;
  bool leaving_ = false;
  std::function<void()> way_;
  Timer boxTimer{this, [this] { fadeInBox(); }};
  Timer leaveTimer{this, [this] { way_(); }};
};

// "Restart": the stage from its start.
class obj_pause_restart final : public MenuPlank {
 public:
  explicit obj_pause_restart(StageMenu& menu) : MenuPlank("restart", [&menu] { menu.restart(); }) {}
};

// "Town": out of the stage, to the town.
class obj_pause_town final : public MenuPlank {
 public:
  explicit obj_pause_town(StageMenu& menu) : MenuPlank("town", [&menu] { menu.returnToTown(); }) {}
};

// "More Gold": opens the key exchange over its window. It waits a moment after it appears, so a
// click meant for what was there before does not reach it.
class obj_pause_exchange final : public MenuPlank {
 public:
  explicit obj_pause_exchange(std::function<void()> openKeyExchange)
      : MenuPlank("moregold", std::move(openKeyExchange)) {}

  void click() override;

 private:
  void create() override;

  Timer delayed{this, [] {}};
};

}  // namespace drel
