/*
 * Sets up the flying monsters and the shots of those that attack. The swoopers draw their own
 * flight times and start the full cycle, while the ghost and the bloom never call startFlight and
 * so only patrol. An attacker's timer runs beside its flight, and startAttack sets it again after
 * each shot.
 */
#include "foes/monsters/flyers.h"

#include "foes/fire/enemy_fire.h"
#include "foes/monsters/drop_rows.h"
#include "foes/monsters/shots.h"

namespace drel {

void Swooper::create() {
  p_bads_flying::create();
  // Both times must be drawn before startFlight, which sets the timer from fly_time.
  wait_time = random().between(15_frames, 30_frames);
  fly_time = random().between(30_frames, 45_frames);
}

void m_bat::create() {
  Swooper::create();
  wear(spr_bat_walk_hd, spr_bat_death_hd);
  drops = dropRows::flyer;
  startFlight(80 * scale, 458 * scale);
}

void m_bee::create() {
  Swooper::create();
  wear(spr_bee_walk_hd, spr_bee_death_hd);
  drops = dropRows::flyer;
  startFlight(208 * scale, 498 * scale);
  // Drawn once and kept, so one bee stings evenly while two bees may differ.
  firedelay = randomFiredelay();
  attackTimer.set(firedelay);
}

void m_bee::startAttack() {
  fire<m_bee_stinger>(position);
  attackTimer.set(firedelay);
}

void m_garg::create() {
  Swooper::create();
  wear(spr_garg_walk_hd, spr_garg_death_hd);
  damage = 2;
  drops = dropRows::fighter;
  startFlight(208 * scale, 498 * scale);
  attackTimer.set(randomFiredelay());
}

void m_garg::startAttack() {
  // A shot that falls due in a pause is dropped, not saved: the timer is set to a fresh interval
  // either way.
  if (!game().pause) spawn<vfx_fireball_bad>(position + Vec2{stride(90), 0}, -face, 20);
  attackTimer.set(randomFiredelay());
}

void m_ghost::create() {
  p_bads_flying::create();
  wear(spr_ghost_walk_hd, spr_ghost_death_hd);
  damage = 2;
  drops = dropRows::flyer;
}

void m_bloom::create() {
  p_bads_flying::create();
  wear(spr_bloom_walk_hd, spr_bloom_death_hd);
  damage = 2;
  drops = dropRows::flyer;
  lastframedelay = 10_frames;
  shadowy = floorLine() - 1 * scale;
  attackTimer.set(firedelay);
  // It sprouts inside the section: a flyer's entry would only carry it out through the far wall.
  endEntry();
}

void m_bloom::startAttack() {
  fire<m_bloom_stinger>(position - scaled(0, 56));
  attackTimer.set(firedelay);
}

}  // namespace drel
