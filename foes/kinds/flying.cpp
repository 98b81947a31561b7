/*
 * Moves a flyer through patrol, hover, change of height and a one-frame rest, then back to patrol.
 * The timer ends each phase but the change of height, which ends on arrival. A foe that never
 * calls startFlight stays on patrol.
 */
#include "foes/kinds/flying.h"

#include <algorithm>

#include "framework/progress.h"

namespace drel {

void p_bads_flying::create() {
  p_bads::create();
  entryTimer.set(4_s);
}

void p_bads_flying::startFlight(double top, double bottom) {
  mh = top;
  lh = bottom;
  flightTimer.set(fly_time);
}

void p_bads_flying::step() {
  if (game().pause) return flightTimer.hold();
  if (canhit) fly();
}

void p_bads_flying::fly() {
  if (aistate == Flight::patrol) walk();
  if (aistate == Flight::changeHeight) changeHeight();
}

void p_bads_flying::advanceFlight() {
  switch (aistate) {
    case Flight::patrol:
      aistate = Flight::hover;
      flightTimer.set(wait_time);
      break;
    case Flight::hover:
      // No timer is set here, since changeHeight sets it once the limit is reached.
      aistate = Flight::changeHeight;
      break;
    case Flight::changeHeight:
    case Flight::rest:
      aistate = Flight::patrol;
      flightTimer.set(fly_time);
      break;
  }
}

void p_bads_flying::changeHeight() {
  // Y grows downwards, so a dive adds sp. The clamp lands exactly on the limit, which the equality
  // test below depends on.
  position.y = tb ? std::min(position.y + sp, lh) : std::max(position.y - sp, mh);
  if (position.y != (tb ? lh : mh)) return;
  tb = !tb;
  aistate = Flight::rest;
  flightTimer.set(1_frames);
}

void p_bads_flying::takeHit() {
  canhit = false;
  if (h > 0) {
    reel();
  } else {
    die(comboTenths(game().combo));
  }
  fxPlay(snd_flyer_hurt);
  fxPlay(snd_hit);
}

void p_bads_flying::draw(Canvas& canvas) {
  drawFlightShadow(canvas, shadowy);
  Actor::draw(canvas);
}

}  // namespace drel
