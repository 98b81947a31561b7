#pragma once

#include "foes/loot/drop_weights.h"
#include "framework/object.h"

namespace drel {

// Where all of a stage's loot comes from.
class obj_lootboss final : public Object {
 public:
  // WIRE(loot): these three.
  // Draws one outcome by weight and makes its pick-up.
  void rollDrop(const DropWeights& /*weights*/, Vec2 /*place*/) {}
  // One drop of a fountain. Until its last, the foes' drops are thrown high as well.
  void sprayDrop(const DropWeights& /*weights*/, Vec2 /*place*/, bool /*lastDrop*/) {}
  void dropBossChest(Vec2 /*place*/) {}
};

}  // namespace drel
