#include "menus/pad_navigation.h"

#include "framework/gamepad.h"

namespace drel {

void PadNavigation::create() { scp_game_pad_connect(game()); }

void PadNavigation::step() {
  for (const Direction direction : latch_.read(game().pad())) {
    fxPlay(snd_menu_move);
    send(&NavigablePanel::navigate, direction);
  }
}

void PadNavigation::navigateAccept() {
  fxPlay(snd_click);
  send(&NavigablePanel::navigateAccept);
}

}  // namespace drel
