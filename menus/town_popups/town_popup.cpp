#include "menus/town_popups/town_popup.h"

namespace drel {

void objPointerSmall::create() {
  sprite = &spr_pointer_small_sd;
  look.scale = 2 * scale;
}

void p_town_popup::create() {
  NavigablePanel::create();
  drawTimer.set(1_frames);
}

void p_town_popup::navigate(Direction direction) {
  if (!candraw || selection.button_count() == 0) return;
  const int steps = direction == Direction::up     ? rowStep
                    : direction == Direction::down ? -rowStep
                    : direction == Direction::left ? -1
                                                   : 1;
  applyPopupSelection(selection.button_index() + steps);
}

void p_town_popup::applyPopupSelection(int index) {
  selection.applySelection(index);
  if (!is_bank) selection.clickSelected();
}

btn_pop_back& p_town_popup::addCloseButton(Vec2 at) {
  return addButton<btn_pop_back>(at, [self = Ref(*this)] { self.destroy(); });
}

objPointerSmall& p_town_popup::addPointer() {
  auto& pointer = spawnPart<objPointerSmall>(position);
  pointer.depth = depth - 2;
  return pointer;
}

}  // namespace drel
