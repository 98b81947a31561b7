/*
 * Keeps a popup's selection, texts and pointer in step, and runs its buttons' delayed actions. A
 * gamepad step moves the selection and, unless `is_bank`, clicks the choice it lands on. show()
 * makes a choice the current one and calls refreshDetails(), where a subclass can pass new texts
 * to setDetails() for drawDetails() to draw. A PopupAction notes the current choice at its click
 * and hands it to actOn() once the delay is over.
 */
#include "menus/town_popups/town_popup.h"

#include "framework/ui/text.h"
#include "menus/title_bar.h"

namespace drel {

void objPointerSmall::create() { sprite = &spr_pointer_small_sd; }

void p_town_popup::create() {
  NavigablePanel::create();
  drawTimer.set(1_frames);
}

void p_town_popup::navigate(Direction direction) {
  if (!candraw || selection.button_count() == 0) return;
  // With a `rowStep` of 4, up from index 2 asks for 6 and down asks for -2, which is counted round
  // the ends.
  const int steps = direction == Direction::up     ? rowStep
                    : direction == Direction::down ? -rowStep
                    : direction == Direction::left ? -1
                                                   : 1;
  applyPopupSelection(selection.button_index() + steps);
}

void p_town_popup::show(int index) {
  // Set first, so that refreshDetails() finds the new choice in `selected`.
  selected = index;
  // The gamepad's selection follows a choice clicked with the mouse.
  selection.applySelection(index);
  refreshDetails();
}

void p_town_popup::setDetails(const std::string& heading, const std::string& body) {
  // Only the first break splits: "A#B#C" gives `text` "A" and `text2` "B#C", and `body` goes
  // unused.
  const auto lineBreak = heading.find(Canvas::lineBreak);
  if (lineBreak == std::string::npos) {
    text = heading;
    text2 = body;
  } else {
    text = heading.substr(0, lineBreak);
    text2 = heading.substr(lineBreak + 1);
  }
}

void p_town_popup::drawDetails(Canvas& canvas, const DetailsLayout& layout) const {
  drawTitleBar(canvas, *layout.bar, position + scaled(0, layout.barY), title);
  draw_text_drop_auto(canvas, position + layout.textAt * scale, text,
                      {.colour = colours::yellow, .size = layout.textSize}, layout.maxWidth);
  draw_text_drop_auto(canvas, position + layout.text2At * scale, text2, {.size = font_scale_small},
                      layout.maxWidth);
}

void p_town_popup::applyPopupSelection(int index) {
  selection.applySelection(index);
  if (!is_bank) selection.clickSelected();
}

btn_pop_back& p_town_popup::addCloseButton(Vec2 at) {
  return addButton<btn_pop_back>(at, [self = Ref(*this)] { self.destroy(); });
}

void p_town_popup::addPointer(Scale size) {
  point = spawnPart<objPointerSmall>(position);
  point->depth = depth - 2;
  point->look.scale = size;
}

void p_town_popup::pointAt(const Object& choice, double gap) {
  if (point) point->position = choice.position - scaled(gap, 0);
}

void PopupAction::create() {
  DelayedButton::create();
  text = localizedString(textKey_);
  prompt = prompts::menuA;
}

void PopupAction::click() {
  // Noted before the delay starts, so a click on choice 3 still acts on 3 when show(5) comes in
  // between.
  if (visible && popup_) chosen_ = popup_->selected;
  DelayedButton::click();
}

void PopupAction::act() {
  if (popup_) actOn(*popup_, chosen_);
}

}  // namespace drel
