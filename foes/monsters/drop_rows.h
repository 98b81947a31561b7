#pragma once

#include "foes/loot/drop_weights.h"

// What the monsters leave behind, from the poorest to the richest.
namespace drel::dropRows {

inline constexpr DropWeights slime{4, 0, 0, 1, 1, 1, 2, 3, 4, 5, 5, 10, 2, 5, 44};
inline constexpr DropWeights flyer{5, 0, 0, 1, 1, 1, 2, 3, 4, 5, 5, 10, 2, 5, 45};
inline constexpr DropWeights scorpion{5, 0, 0, 1, 1, 1, 2, 3, 5, 6, 10, 15, 5, 5, 60};
inline constexpr DropWeights fighter{5, 0, 1, 1, 1, 1, 2, 3, 5, 6, 10, 15, 5, 5, 60};
inline constexpr DropWeights dragon{10, 0, 2, 0, 2, 6, 7, 8, 9, 10, 10, 10, 10, 10, 20};

}  // namespace drel::dropRows
