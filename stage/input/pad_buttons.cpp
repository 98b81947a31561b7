/*
 * Lets the mouse work the on-screen pad's buttons. A desktop button changes the look of its pad
 * button and draws whatever that one shows, so a key press lights it as well. Walking is sent
 * while the mouse is held, but the action and the pause wait for the release.
 */
#include "stage/input/pad_buttons.h"

#include "stage/level_controller.h"

namespace drel {

void p_gamepad_button::create() {
  clickable = true;
  look.scale = scale;
  showReleased();
}

void p_gamepad_button::mousePress() {
  if (!game().pause) showPressed();
}

void p_gamepad_button::mouseLeave() {
  if (game().pause) return;
  showReleased();
  send(&p_level_controller::setPlayerIdle);
}

void DesktopButton::create() {
  clickable = true;
  depth = depths::display - 1;
  // Reads the pad button's sprite, which that button's own `create` must have set by now.
  sprite = padButton_->sprite;
  look.scale = sprite->usualScale;
  reanchor();
}

void DesktopButton::draw(Canvas& canvas) { canvas.draw(*padButton_->sprite, position, look); }

template <int direction>
void DesktopWalkButton<direction>::mouseHold() {
  if (game().pause) return;
  padButton_->showPressed();
  send(direction < 0 ? &p_level_controller::moveLeft : &p_level_controller::moveRight);
}

template <int direction>
void DesktopWalkButton<direction>::mouseRelease() {
  // Not held back by the pause: a button let go after the pause began must still end the walk.
  padButton_->showReleased();
  send(&p_level_controller::setPlayerIdle);
}

// Sliding off the button lets go of it; else the hero would walk on the spot.
template <int direction>
void DesktopWalkButton<direction>::mouseLeave() {
  // Without this test, a pointer that merely passes over would stop a hero walked by the keyboard.
  if (game().input.mouse.held(MouseButton::left)) mouseRelease();
}

// The members are defined in this file, so each direction in use must be instantiated here; a new
// one would otherwise fail to link.
template class DesktopWalkButton<-1>;
template class DesktopWalkButton<1>;

void btn_pc_action::mouseHold() {
  if (!game().pause) padButton_->showPressed();
}

void btn_pc_action::mouseRelease() {
  padButton_->showReleased();
  send(&p_level_controller::useAction);
}

void btn_pc_pause::mousePress() {
  if (!game().pause) padButton_->showPressed();
}

void btn_pc_pause::mouseRelease() {
  padButton_->showReleased();
  if (game().pause) return;
  // Stops the walk before the pause is asked for, so that the hero does not resume it afterwards.
  send(&p_level_controller::setPlayerIdle);
  send(&p_level_controller::pauseWithinSection);
}

void btn_pc_pause::mouseLeave() {
  if (game().pause) return;
  padButton_->showReleased();
  send(&p_level_controller::setPlayerIdle);
}

}  // namespace drel
