/*
 * Drops a chest to the floor, opens it at the hero's touch and sprays its treasure drop by drop.
 * The opening animation's end starts the spray, and sprayTimer then re-arms itself until the count
 * is reached. After the last drop the front layer goes, and the chest either fades away in the
 * arena or stays while the level controller is told to go on.
 */
#include "foes/loot/boss_chest.h"

#include <algorithm>

#include "foes/loot/dispenser.h"
#include "framework/effects/puffs.h"
#include "stage/level_controller.h"
#include "stage/player.h"

namespace drel {
namespace {

struct Treasure {
  int lootSpawn;
  DropWeights weights;
};
// The last weight, for nothing, is zero in both rows, so no spray comes up empty. The raw weights
// here add up to 1000, which gives a gift 75 chances in 1000 before any raise.
constexpr Treasure stageTreasure{45, {0, 0, 75, 0, 0, 40, 40, 40, 40, 40, 250, 275, 100, 100, 0}};
constexpr Treasure arenaTreasure{30, {150, 0, 25, 0, 0, 40, 40, 40, 40, 40, 250, 275, 100, 100, 0}};

// The chest's front, which covers the drops as they leave.
class obj_bosschest_front final : public Object {
  void create() override {
    sprite = &spr_bigchest_frontlayer_hd;
    depth = depths::loot - 1;
  }
};

}  // namespace

void obj_bosschest::create() {
  p_loot::create();
  sprite = &spr_bigchest_closed_hd;
  depth = depths::chest;
  velocity = {0, -5};
  animationSpeed = 0.335;
  // This flag also tells whether the chest has landed: p_loot::step sets it on the floor. Left
  // true, it would make step() skip the fall altogether.
  canBeCaught = false;
}

// Once it has landed there is nothing left for a pause to hold: the spray runs on.
void obj_bosschest::step() {
  if (!canBeCaught) p_loot::step();
}

void obj_bosschest::collide() {
  if (!canBeCaught || !isClosed || !meets<p_player>()) return;
  isClosed = false;
  show(spr_bigchest_open_hd);
  fxPlay(snd_chest_open);
  fxPlay(snd_treasure);
}

void obj_bosschest::endStep() {
  if (canBeCaught && std::exchange(canDust, false)) {
    fxPlay(snd_impact);
    spawn<vfx_dust_land>(position + scaled(72, 16));
    spawn<vfx_dust_land>(position + scaled(-42, 28), /*mirrored=*/true);
  }
  if (fadeOut) look.alpha -= 0.05;
  if (look.alpha <= 0) destroy();
}

void obj_bosschest::animationEnd() {
  if (isClosed) return;
  stopOnFrame(2);
  startSpray();
  front_ = spawnPart<obj_bosschest_front>(position);
}

void obj_bosschest::startSpray() { sprayTimer.set(1_frames); }

void obj_bosschest::sprayDrop() {
  const Treasure& treasure = inArena() ? arenaTreasure : stageTreasure;
  // The counter goes up before the test, so the 45th drop of a stage is itself the last. With
  // three frames between drops, that spray spans 44 * 3 = 132 frames.
  const bool last = ++lootCount >= treasure.lootSpawn;
  send(&obj_lootboss::sprayDrop, treasure.weights, position, last);
  if (!last) return sprayTimer.set(3_frames);
  front_.destroy();
  fadeOut = inArena();
  if (!inArena()) send(&p_level_controller::scheduleWalkOff);
}

void obj_bosschest::draw(Canvas& canvas) {
  const double shadowy = floorLine() - 16 * scale;
  // The shadow grows as the chest comes down: halfway to the shadow's line it has half its full
  // size, and above the screen's top none.
  double nearness = std::clamp(position.y / shadowy, 0.0, 1.0);
  if (nearness < 0.01) nearness = 0;
  drawShadow(canvas, spr_dragon_shadow, {position.x, shadowy},
             Scale{1.35, 1.55} * (scale * nearness));
  p_loot::draw(canvas);
}

}  // namespace drel
