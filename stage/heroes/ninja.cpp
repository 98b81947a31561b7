/*
 * Throws the ninja's stars, one throw for each press, though a held key calls the action every
 * frame. `performAction` notes the call and `step` notices when the calls stop, which arms the
 * next throw. Each star then speeds up by itself until it meets a foe, the floor or the edge of
 * the view.
 */
#include "stage/heroes/ninja.h"

#include "framework/effects/puffs.h"

namespace drel {
namespace {

constexpr std::array<p_weapon::Kind, 4> blades{{
    {"obj_ninja_s1", &spr_ninja_blade1, {}, 2, 1},
    {"obj_ninja_s2", &spr_ninja_blade2, {}, 2, 1},
    {"obj_ninja_s3", &spr_ninja_blade3, {}, 2, 1},
    {"obj_ninja_s4", &spr_ninja_blade4, {}, 2, 1},
}};

}  // namespace

p_star::p_star(const StarKind& its, double dir)
    : Spell(*its.spr, 2), kind_(its), thrust_(polar(its.sp, dir)) {
  animationSpeed = 0;  // it spins as it is drawn
}

void p_star::touched(p_bads& /*foe*/, bool /*hurt*/) {
  if (!kind_.multihit) destroy();
}

void p_star::endStep() {
  // Added every frame, so the speed grows evenly: the first type moves at 4 * scale after one
  // frame and 12 * scale after three.
  velocity += thrust_;
  look.angle += 45;
  if (!meetsFloor()) return Spell::endStep();
  spawn<vfx_dustexplode>(position);
  fxPlay(snd_impact);
  destroy();
}

obj_ninja::obj_ninja()
    : p_player({&spr_ninja_idle_hd, &spr_ninja_walk_hd, &spr_ninja_hit_hd, &spr_ninja_death_hd}) {
  jump = -46;
}

void obj_ninja::equip() {
  if (const auto* blade = storedRow(blades, Stat::Weapon))
    weapon = spawn<p_weapon>(position, *blade);
}

void obj_ninja::performAction() {
  p_player::performAction();
  action = actedSinceStep_ = true;
  if (!can_act || cooldown.running()) return;
  // Set even if the cap then forbids the throw. `can_act` stays true in that case, so a held key
  // tries again after half a second.
  cooldown.set(0.5_s);
  throwStars();
}

// A held key repeats the action every frame, so a press has ended when a step finds none.
void obj_ninja::step() {
  p_player::step();
  if (!std::exchange(actedSinceStep_, false) && std::exchange(action, false)) can_act = true;
}

void obj_ninja::throwStars() {
  const StarKind* kind = storedRow(ninjaStars, Stat::Bonus);
  if (!kind || game().count<p_star>() >= kind->cap) return;
  can_act = false;
  for (int i = 0; i < kind->perThrow; ++i) {
    // The fourth type, thrown to the right, leaves at -10, -30 and -50 degrees.
    spawn<p_star>(position, *kind, (face > 0 ? kind->dirRight : kind->dirLeft) - i * fanStep);
  }
  fxPlay(snd_shoot);
}

void obj_ninja::respawn() {
  p_player::respawn();
  // One whole press must end before the next throw, so a key held through the death throws
  // nothing.
  can_act = action = actedSinceStep_ = false;
}

}  // namespace drel
