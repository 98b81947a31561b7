#include "menus/pad_navigation.h"

#include "framework/gamepad.h"

namespace drel {

void PadNavigation::create() { scp_game_pad_connect(game()); }

// Without a pad in use this reads one that nobody touches, which also lets the stick's latch go, so
// a pad taken up later starts afresh.
void PadNavigation::step() {
  for (const Direction direction : latch_.read(game().pad())) navigate(direction);
}

}  // namespace drel
