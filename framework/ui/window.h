#pragma once

#include "framework/ui/selection.h"

namespace drel {

// A window. Its buttons are its parts: they are hidden, shown and destroyed with it.
class p_window : public Object {
 public:
  // Whether no window opened after it is showing: a press belongs to the top window alone.
  bool onTop() const {
    const p_window* top = nullptr;
    for (const p_window& window : game().all<p_window>()) {
      if (window.visible) top = &window;
    }
    return top == this;
  }

 protected:
  void create() override;
  // A press on the window clicks, at most once in half a second; on a button, the button clicks
  // at the release instead. The window stays as it is: were it to stop, nothing would bring it
  // back and the player would be stuck.
  void mousePress() override;

  // Makes a button of this window, just in front of it.
  template <class T, class... Args>
  T& addButton(Vec2 at, Args&&... args) {
    T& button = spawnPart<T>(at, std::forward<Args>(args)...);
    button.depth = depth - 1;
    return button;
  }
  // The same, as the next one that the gamepad can select.
  template <class T, class... Args>
  T& addChoice(Vec2 at, Args&&... args) {
    return selection.add(addButton<T>(at, std::forward<Args>(args)...));
  }

  Selection selection;

 private:
  Timer cansound{this, [] {}};
};

// A window to which a controller passes the gamepad's navigation.
class NavigablePanel : public p_window {
 public:
  virtual void navigate(Direction direction) = 0;
  virtual void navigateAccept() = 0;
};

// A panel of the menus: up and down step through its buttons, accept clicks the selected one.
class p_MenuBacks : public NavigablePanel {
 public:
  static constexpr double font_scale = 2;  // of its title and its buttons' labels

  void selectPrevious() { selection.move(-1); }
  void selectNext() { selection.move(1); }
  void clickSelected() { selection.clickSelected(); }

  void navigate(Direction direction) override {
    if (direction == Direction::up) selectPrevious();
    if (direction == Direction::down) selectNext();
  }
  void navigateAccept() override { clickSelected(); }
};

}  // namespace drel
