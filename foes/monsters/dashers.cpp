/*
 * Sets the pace of three dashing foes; each calls the kind's create() first, because the timers
 * set there would otherwise replace its own.
 */
#include "foes/monsters/dashers.h"

#include "foes/monsters/drop_rows.h"

namespace drel {

void m_orc::create() {
  p_bads_dashing::create();
  wear({&spr_orc_idle_hd, &spr_orc_walk_hd, &spr_orc_idle_hd, &spr_orc_death_hd});
  damage = 2;
  drops = dropRows::fighter;
  lastframedelay = 10_frames;
  entryTimer.set(90_frames);
  dashEvery(90_frames, 60_frames);
  // Replaces the kind's first walk of a second and a half, so the first is as long as the later
  // ones.
  attackTimer.set(90_frames);
}

void m_pirate::create() {
  p_bads_dashing::create();
  wear({&spr_pirate_idle_hd, &spr_pirate_walk_hd, &spr_pirate_idle_hd, &spr_pirate_death_hd});
  damage = 4;
  drops = dropRows::fighter;
  lastframedelay = 10_frames;
  entryTimer.set(90_frames);
  dashEvery(90_frames, 60_frames);
  attackTimer.set(90_frames);
}

void m_ninja::create() {
  p_bads_dashing::create();
  wear({&spr_foe_ninja_idle_hd, &spr_foe_ninja_walk_hd, &spr_foe_ninja_idle_hd,
        &spr_foe_ninja_death_hd});
  damage = 2;
  drops = dropRows::fighter;
  entryTimer.set(1_frames);
  // The kind's attackTimer is kept, so the first walk outlasts the later ones of 30 frames.
  dashEvery(30_frames, 300_frames);
}

}  // namespace drel
