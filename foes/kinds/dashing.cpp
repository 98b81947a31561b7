/*
 * Runs a foe's round of walking and dashing with two timers that set each other: attackTimer ends
 * a walk in startAttack, and dashTimer ends the dash in endDash.
 */
#include "foes/kinds/dashing.h"

#include "framework/effects/puffs.h"

namespace drel {

void p_bads_dashing::create() {
  p_bads::create();
  entryTimer.set(1_s);
  attackTimer.set(1.5_s);
}

void p_bads_dashing::dashEvery(Frames walking, Frames dashing) {
  firedelay = walking;
  firetime = dashing;
}

void p_bads_dashing::step() {
  if (game().pause) {
    attackTimer.hold();
    dashTimer.hold();
    return;
  }
  fallUnlessWithin(1);
  if (canhit) walk();
}

void p_bads_dashing::collide() {
  // The flag is read only after land() succeeds, so frames in the air do not use up the one puff
  // of dust.
  if (land() && std::exchange(canDust, false)) spawn<vfx_dust_land>({position.x, floorLine()});
}

void p_bads_dashing::walk() {
  const double dashspeed = 3 * sp;
  // The picture doubles as the state: idle means a dash at three times sp.
  position.x += stride(animation == Animation::idle ? dashspeed : sp);
}

void p_bads_dashing::startAttack() {
  if (spawnin) return attackTimer.set(firedelay);
  applyAnimation(Animation::idle);
  dashTimer.set(firetime);
  if (position.x >= game().view.left && position.x <= game().view.right) fxPlay(snd_dash);
}

void p_bads_dashing::endDash() {
  applyAnimation(Animation::walk);
  attackTimer.set(firedelay);
}

}  // namespace drel
