#pragma once

#include "foes/loot/drop_weights.h"
#include "framework/object.h"

namespace drel {

// The weights after the hero's luck, the fixed raise and the kill combo.
DropWeights raisedWeights(DropWeights weights, int luck, int combo);

// Where all of a stage's loot comes from.
class obj_lootboss final : public Object {
 public:
  // Draws one outcome by weight and makes its pick-up.
  void rollDrop(const DropWeights& weights, Vec2 place);
  // One drop of a fountain. Until its last, the foes' drops are thrown high as well.
  void sprayDrop(const DropWeights& weights, Vec2 place, bool lastDrop);
  void dropBossChest(Vec2 place);

 private:
  void createDrop(std::size_t outcome, Vec2 place);
  void keepWithinReach(Instance& drop) const;

  bool doFountain = false;
};

}  // namespace drel
