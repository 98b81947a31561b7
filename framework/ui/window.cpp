/*
 * Places a window at its depth and answers a press outside every visible button with a click
 * sound, which `cansound` then holds back for half a second.
 */
#include "framework/ui/window.h"

namespace drel {

void p_window::create() {
  depth = depths::window;
  clickable = true;
}

void p_window::mousePress() {
  if (!visible || cansound.running()) return;
  const Vec2 cursor = game().toRoom(game().input.mouse.position);
  for (const Button& button : game().all<Button>()) {
    if (button.visible && button.box().contains(cursor)) return;
  }
  fxPlay(snd_click, 0);
  cansound.set(0.5_s);
}

}  // namespace drel
