/*
 * Each `placeMonster` picks a spot for one monster and hands it to `bring`, which passes on the
 * minion flag. Most do so at once, but a bloom's spot and side are kept until its timer brings it.
 */
#include "foes/spawners/spawners.h"

#include "foes/monsters/skeletons.h"
#include "framework/effects/puffs.h"

namespace drel {

void obj_slime_spawner::placeMonster() {
  const Vec2 at = scatter(position.x, position.y);
  bring<m_slime>(at, random().evenOdds());
}

void obj_skel_spawner::placeMonster() {
  const Vec2 at = scatter(position.x, floorY - 5 * scale);
  if (type == Type::bombers) {
    bring<m_skel_bomb>(at, random().evenOdds());
  } else {
    bring<m_skel>(at, random().evenOdds());
  }
}

void obj_spider_spawner::placeMonster() {
  const Vec2 at = aboveTheView();
  // A spider's entry is ended in the same call that brings it.
  bring<m_spider>(at, random().evenOdds()).endEntry();
}

void obj_bdragon_spawner::placeMonster() {
  const Vec2 at = aboveTheView();
  bring<m_baby_dragon>(at, random().evenOdds());
}

void obj_bloom_spawner::placeMonster() {
  onTheLeft_ = random().evenOdds();
  // With `scale` at 2, a bloom sprouts up to 832 units from the view's centre.
  const double offset = random().between(0.0, 416 * scale);
  spot_ = {viewCentreX() + (onTheLeft_ ? -offset : offset), floorY};
  spawn<vfx_bluedust>(spot_);
  sproutTimer.set(2_frames);
}

void obj_ghostminion_spawner::placeMonster() {
  m_ghostminion& minion = bring<m_ghostminion>(scatter(position.x, position.y));
  minion.doflip = random().evenOdds();
}

}  // namespace drel
