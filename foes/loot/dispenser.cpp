#include "foes/loot/dispenser.h"

#include <numeric>

#include "foes/loot/boss_chest.h"
#include "foes/loot/pickup.h"
#include "framework/progress.h"

namespace drel {

DropWeights raisedWeights(DropWeights weights, int luck, int combo) {
  for (std::size_t i = 0; i < pickupKinds.size(); ++i) {
    const PickupKind::Effect effect = pickupKinds[i].t;
    if (effect == PickupKind::heal || effect == PickupKind::points) continue;
    if (luck > 1) weights[i] = raisedUp(weights[i], luck - 1);
    if (effect == PickupKind::gold || effect == PickupKind::key)
      weights[i] = raisedUp(weights[i], 15);
    weights[i] = raisedUp(weights[i], comboTenths(combo));
  }
  return weights;
}

void obj_lootboss::rollDrop(const DropWeights& weights, Vec2 place) {
  const DropWeights odds = raisedWeights(weights, game().luck, game().combo);
  int ticket = random().between(1, std::reduce(odds.begin(), odds.end()));
  for (std::size_t outcome = 0; outcome < pickupKinds.size(); ++outcome) {
    ticket -= odds[outcome];
    if (ticket <= 0) return createDrop(outcome, place);
  }
}

void obj_lootboss::createDrop(std::size_t outcome, Vec2 place) {
  auto& drop = spawn<Pickup>(place, pickupKinds[outcome]);
  if (!doFountain) return;
  drop.canBeCaught = false;
  drop.velocity.y = random().between(-55, -38);
  drop.velocity.x = random().between(4, 9);
  drop.velocity.x *= random().sign();
}

void obj_lootboss::sprayDrop(const DropWeights& weights, Vec2 place, bool lastDrop) {
  doFountain = true;
  rollDrop(weights, place);
  doFountain = !lastDrop;
}

void obj_lootboss::dropBossChest(Vec2 place) { spawn<obj_bosschest>(place); }

}  // namespace drel
