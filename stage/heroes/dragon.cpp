/*
 * Plays the dragon hero, whose stored weapon and bonus stats pick rows from the tables of breaths
 * and loot magnets. It builds on the common hero's handling of hits, death and respawning, adding
 * a counterblow and hiding the body once the death animation is over.
 */
#include "stage/heroes/dragon.h"

#include <array>

#include "foes/foe.h"
#include "stage/heroes/spells.h"

namespace drel {
namespace {

struct Breath {
  int fireballs;
  double firstSp2;  // how fast the highest sinks
  double sp2Step;   // and how much faster each further one
  double size;
  int cap;  // breathed only while fewer are in flight
  Frames cooldown;
};

// Fireball i sinks at `firstSp2` + i * `sp2Step`: the third row gives -5, 0 and 5, a fan about the
// level.
constexpr std::array<Breath, 4> breaths{{
    {1, 6, 0, 1, 3, 0.4_s},
    {1, 6, 0, 1.35, 3, 1_s / 3.5},
    {3, -5, 5, 1.25, 6, 0.4_s},
    {5, -8, 4, 1.25, 10, 1_s / 3},
}};

constexpr std::array<p_player::Magnet, 6> magnets{{
    {90 * scale, 6 * scale},
    {99 * scale, 7 * scale},
    {108 * scale, 8 * scale},
    {117 * scale, 9 * scale},
    {126 * scale, 10 * scale},
    {135 * scale, 12 * scale},
}};

}  // namespace

obj_dragon::obj_dragon()
    : p_player(
          {&spr_dragon_idle_hd, &spr_dragon_walk_hd, &spr_dragon_hit_hd, &spr_dragon_death_hd}) {
  look.scale = 0.64;  // the pictures are as large as the dragon boss
}

void obj_dragon::performAction() {
  const Breath* breath = storedRow(breaths, Stat::Weapon);
  // The cap is checked before the volley, not for each fireball: with 5 in flight and a cap of 6,
  // three more still make 8.
  if (!breath || fireCooldown.running() || game().count<vfx_fireball>() >= breath->cap) return;
  fireCooldown.set(breath->cooldown);
  fxPlay(snd_shoot);
  for (int i = 0; i < breath->fireballs; ++i) {
    spawn<vfx_fireball>(position + Vec2{64.0 * face, -24 * scale}, face,
                        breath->firstSp2 + i * breath->sp2Step, breath->size);
  }
}

void obj_dragon::takeHit(int damageToTake, p_bads* attacker) {
  // A dying dragon neither takes hits nor strikes back.
  if (isPlayingDeath) return;
  p_player::takeHit(damageToTake, attacker);
  // There is no attacker when, for one, the boss's time runs out.
  if (attacker) attacker->strike(2);
}

void obj_dragon::animationEnd() {
  p_player::animationEnd();
  if (animation == Animation::death) visible = false;
}

void obj_dragon::respawn() {
  p_player::respawn();
  // Undoes the hiding at the end of the death animation.
  visible = true;
}

p_player::Magnet obj_dragon::magnet() const {
  const Magnet* stored = storedRow(magnets, Stat::Bonus);
  // Without a stored row, the weakest magnet applies.
  return stored ? *stored : magnets.front();
}

}  // namespace drel
