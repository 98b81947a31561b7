/*
 * A skeleton rises, paces and is removed when far from the hero. `create` starts the climb with
 * the attack timer cancelled and `canhit` off, `animationEnd` holds its last frame and sets the
 * entry timer, and `endEntry` recovers it. The two kinds add their pictures and pace to this.
 */
#include "foes/monsters/skeletons.h"

#include "foes/fire/enemy_fire.h"
#include "foes/monsters/drop_rows.h"
#include "stage/player.h"

namespace drel {

void Skeleton::create() {
  p_bads_dashing::create();
  attackTimer.cancel();         // its pace begins once it has risen
  animation = Animation::idle;  // the picture of its climb
  canhit = false;
  damage = 2;
  drops = dropRows::fighter;
  shadowy = floorLine() - 8 * scale;
}

void Skeleton::step() {
  p_bads_dashing::step();
  const auto* hero = find<p_player>();
  // Without a hero, or during a pause, the skeleton stays, however far away it is.
  if (!game().pause && hero && (hero->position - position).length() > sectionWidth) destroy();
}

void Skeleton::animationEnd() {
  if (animation != Animation::idle) return p_bads_dashing::animationEnd();
  stopOnLastFrame();
  entryTimer.set(3_frames);
}

void Skeleton::endEntry() {
  p_bads_dashing::endEntry();
  recover();
}

void m_skel::create() {
  Skeleton::create();
  wear({&spr_skel_idle_hd, &spr_skel_walk_hd, &spr_skel_walk_hd, &spr_skel_death_hd});
  lastframedelay = 10_frames;
}

void m_skel_bomb::create() {
  Skeleton::create();
  wear({&spr_skel_bomber_idle_hd, &spr_skel_bomber_walk_hd, &spr_skel_bomber_walk_hd,
        &spr_skel_bomber_death_hd});
  sp = 4 * scale;
}

void m_skel_bomb::endEntry() {
  Skeleton::endEntry();
  // Armed here and not in `create`, so that the 68 frames count from the end of the climb;
  // `startAttack` arms it again.
  attackTimer.set(bombInterval);
}

void m_skel_bomb::startAttack() {
  spawn<vfx_skel_bomb>(position + scaled(24 * face, -96), face);
  attackTimer.set(bombInterval);
}

}  // namespace drel
