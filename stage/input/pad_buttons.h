#pragma once

#include "framework/object.h"

namespace drel {

// A button of the on-screen pad. It is never drawn itself; its look follows the input.
class p_gamepad_button : public Object {
 public:
  p_gamepad_button(const Sprite& normal, const Sprite& pressed)
      : normal_(normal), pressed_(pressed) {}

  void showPressed() { sprite = &pressed_; }
  void showReleased() { sprite = &normal_; }

 protected:
  void create() override;
  void mousePress() override;
  void mouseRelease() override { p_gamepad_button::mouseLeave(); }
  void mouseLeave() override;
  void draw(Canvas& /*canvas*/) override {}

 private:
  const Sprite& normal_;
  const Sprite& pressed_;
};

// A mouse button of the desktop. It shows the look of the pad button that it works.
class DesktopButton : public Object {
 public:
  // `place` is in the view.
  DesktopButton(p_gamepad_button& padButton, Vec2 place) : padButton_(padButton), place_(place) {}

  void reanchor() { position = inView(place_); }

 protected:
  void create() override;
  void draw(Canvas& canvas) override;

  Ref<p_gamepad_button> padButton_;

 private:
  Vec2 place_;
};

// Walks the hero while it is held.
template <int direction>
class DesktopWalkButton final : public DesktopButton {
 public:
  using DesktopButton::DesktopButton;

 private:
  void mouseHold() override;
  void mouseRelease() override;
  void mouseLeave() override;
};
using btn_pc_left = DesktopWalkButton<-1>;
using btn_pc_right = DesktopWalkButton<1>;

// Acts once for each click.
class btn_pc_action final : public DesktopButton {
 public:
  using DesktopButton::DesktopButton;

 private:
  void mouseHold() override;
  void mouseRelease() override;
  void mouseLeave() override { padButton_->showReleased(); }
};

// Opens the pause menu.
class btn_pc_pause final : public DesktopButton {
 public:
  using DesktopButton::DesktopButton;

 private:
  void mousePress() override;
  void mouseRelease() override;
  void mouseLeave() override;
};

}  // namespace drel
