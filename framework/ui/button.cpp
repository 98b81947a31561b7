/*
 * Handles the clicks, sounds and drawing of the game's buttons. A mouse release or an answered
 * gamepad button leads to `click`, which plays the sound; a `DelayedButton` then waits on its
 * timer before it acts. Each `create` runs its parent's first and then replaces what that has set,
 * such as the sprite.
 */
#include "framework/ui/button.h"

#include <algorithm>
#include <array>

#include "framework/ui/text.h"

namespace drel {

void Button::create() {
  clickable = true;
  look.scale = scale;
}

void Button::click() {
  // The order matters: a hidden button does not use up the sound's turn, but a muted one does.
  if (visible && takeSoundTurn() && !mute) fxPlay(snd_click, 0);
}

bool Button::takeSoundTurn() {
  if (cansound.running()) return false;
  cansound.set(0.5_s);
  return true;
}

void Button::draw(Canvas& canvas) {
  if (!pictureless) return Object::draw(canvas);
  if (prompt) drawPrompt(canvas, *prompt, text);
  drawPlate(canvas);
}

void Button::drawPointer(Canvas& canvas) const {
  if (selected) canvas.draw(spr_pointer_small_sd, pointerPlace(), look);
}

// A button drawn 200 wide has its pointer 90 left of its position.
Vec2 Button::pointerPlace() const { return position - Vec2{drawnSize().x * 0.45, 0}; }

void Button::drawPlate(Canvas& canvas) const {
  if (game().padInUse()) return;
  const Vec2 at = box().centre();
  canvas.draw(spr_plate, at, {.scale = scale, .alpha = look.alpha});
  draw_text_drop_auto(
      canvas, at, text,
      {.shadow = colours::silver, .colour = colours::black, .size = 1.5, .alpha = look.alpha},
      (spr_plate.size.x - 30) * scale);
}

void p_menu_button::create() {
  Button::create();
  sprite = &spr_button_hd;
  depth = depths::window - 1;
}

void p_menu_button::draw(Canvas& canvas) {
  constexpr std::array vines{&spr_vine1, &spr_vine2, &spr_vine3, &spr_vine4, &spr_vine1};
  Button::draw(canvas);
  if (pictureless) return;
  // `vine` counts from 1, and 1 and 5 share a picture.
  if (vine >= 1 && vine <= std::ssize(vines)) canvas.draw(*vines[vine - 1], position, look);
  // The label keeps clear of the pointer, so that it does not shift as the selection moves.
  const double pointerEnd = pointerPlace().x + spr_pointer_small_sd.bounds().right * scale;
  // The left limit is whichever lies further right, the plank's margin or the pointer's end with a
  // small gap.
  draw_text_drop_between(canvas, position, text, {colours::darkGrey, color, font_scale, look.alpha},
                         std::max(position.x - labelMargin(), pointerEnd + 6 * scale),
                         position.x + labelReach());
  drawPointer(canvas);
}

double p_menu_button::labelMargin() const { return drawnSize().x / 2 - 20 * scale; }

double p_menu_button::labelReach() const { return labelMargin(); }

void p_fadebutton::create() {
  p_menu_button::create();
  look.alpha = 0;
}

// Six steps reach 0.9 and the seventh is capped at 1.
void p_fadebutton::step() { look.alpha = std::min(1.0, look.alpha + 0.15); }

void DelayedButton::create() {
  p_menu_button::create();
  pictureless = true;
  // The click area: where the plate shows.
  sprite = &spr_plate;
}

void DelayedButton::click() {
  // The parent's own check merely withholds the sound; without this one a hidden button would
  // still start the delay and act.
  if (!visible) return;
  p_menu_button::click();
  delay.set(0.25_s);
}

void DelayedButton::step() {
  const auto released = [this](PadButton button) { return game().pad().released(button); };
  // Two answering buttons released in the same step make one click.
  if (std::ranges::any_of(padButtons_, released)) click();
}

void btn_pop_back::create() {
  DelayedButton::create();
  text = localizedString("close");
  prompt = prompts::menuB;
  answerTo({PadButton::b});
}

// Must come after `create`, which sets the prompt again. The plate still shows while no gamepad is
// in use.
void btn_pop_back::hidePrompt() {
  prompt.reset();
  mute = true;
}

}  // namespace drel
