/*
 * Turns rows of weights into pick-ups on the stage. A row is raised by luck and combo, one outcome
 * is drawn, and its pick-up is made and moved within the hero's reach. A boss chest sends its
 * spray through the same path, with doFountain telling createDrop to throw the loot high.
 */
#include "foes/loot/dispenser.h"

#include <algorithm>
#include <numeric>

#include "foes/loot/boss_chest.h"
#include "foes/loot/pickup.h"
#include "framework/progress.h"
#include "stage/arena.h"
#include "stage/player.h"

namespace drel {

// The row is taken by value, so the monster's own weights stay as they are. The loop covers only
// the kinds that have a pick-up, so the weight for nothing is not raised with the others. Each
// raise works on the result of the one before.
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
  const int total = std::reduce(odds.begin(), odds.end());
  // A row of zeros leaves no ticket to draw.
  if (total <= 0) return;
  int ticket = random().between(1, total);
  for (std::size_t outcome = 0; outcome < pickupKinds.size(); ++outcome) {
    // Each weight takes its share off the ticket, and the outcome that brings it to zero or below
    // wins. With odds of 4, 0, 0, 1, a ticket of 5 falls to 1, stays there twice and reaches 0 at
    // the fourth outcome. A ticket that outlasts the loop belongs to the outcome of nothing.
    ticket -= odds[outcome];
    if (odds[outcome] != 0 && ticket <= 0) return createDrop(outcome, place);
  }
}

void obj_lootboss::createDrop(std::size_t outcome, Vec2 place) {
  auto& drop = spawn<Pickup>(place, pickupKinds[outcome]);
  keepWithinReach(drop);
  if (!doFountain) return;
  // Thrown loot can't be caught or drawn by the magnet until p_loot::step sees it settle.
  drop.canBeCaught = false;
  drop.velocity.y = random().between(-55, -38);
  drop.velocity.x = random().between(4, 9);
  drop.velocity.x *= random().sign();
}

// A foe struck as it came through a wall falls on its far side, where the walls would keep its
// loot from the hero for good. Such loot is put just inside the hero's section instead.
void obj_lootboss::keepWithinReach(Instance& drop) const {
  const auto* hero = find<p_player>();
  if (!hero) return;
  // The huge box leaves a side without a wall unbounded.
  Box section{-1e9, -1e9, 1e9, 1e9};
  for (const obj_lvl_wall& wall : game().all<obj_lvl_wall>()) {
    if (wall.position.x <= hero->position.x) {
      section.left = std::max(section.left, wall.box().right);
    } else {
      section.right = std::min(section.right, wall.box().left);
    }
  }
  const Box shape = drop.box();
  if (shape.left < section.left) drop.position.x += section.left - shape.left;
  if (shape.right > section.right) drop.position.x -= shape.right - section.right;
}

void obj_lootboss::sprayDrop(const DropWeights& weights, Vec2 place, bool lastDrop) {
  doFountain = true;
  rollDrop(weights, place);
  // Cleared only after the roll, so the last drop is still thrown.
  doFountain = !lastDrop;
}

void obj_lootboss::dropBossChest(Vec2 place) { spawn<obj_bosschest>(place); }

}  // namespace drel
