#pragma once

#include <array>

namespace drel {

// The odds of each outcome of a drop: potion, toast, gift, bear, amulet, the five gems, gold coin,
// silver coin, loot chest, loot bag, and nothing.
using DropWeights = std::array<int, 15>;

}  // namespace drel
