#pragma once

#include "foes/foe.h"

namespace drel {

// Brings the boss of a stage, 1 to 8, into the section that ends at `rightBorder`.
p_bads& spawnBoss(Game& game, int stage, double rightBorder);

}  // namespace drel
