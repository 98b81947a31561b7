#pragma once

#include "framework/choices.h"

namespace drel {

class Game;

// Places all that stands in a room from its start.
void buildRoom(Game& game, Room room);

}  // namespace drel
