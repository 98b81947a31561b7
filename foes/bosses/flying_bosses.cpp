/*
 * Gives the imp and the dragon boss one behaviour, with their pictures, health, stun and fans kept
 * in two constant tables. The boss descends to its height, then flies the flyers' cycle while a
 * repeating timer fires the fan of its present phase. A hit pushes it away from the hero, and the
 * end of that push is where the phase is chosen.
 */
#include "foes/bosses/flying_bosses.h"

#include "foes/fire/enemy_fire.h"

namespace drel {
namespace {

using Shot = p_flyingboss::Shot;

constexpr Frames firedelay = 45_frames;

constexpr Shot impFan1[]{{24, 0}};
// The signs are opposed: a ball that starts below the boss rises and one that starts above it
// sinks, so their paths cross.
constexpr Shot impFan2[]{{48, -12}, {0, 0}, {-48, 12}};
constexpr Shot impFan3[]{{48, -3}, {0, 0}, {-48, 3}, {48, -1.5}, {-48, 1.5}};

constexpr p_flyingboss::Traits imp{
    .flying = &spr_imp_walk_hd,
    .death = &spr_imp_death_hd,
    .size = 1.5,
    .tint = colours::red,
    .h = 30,
    .stun = 0.5_s,
    .phaseValues = {20, 10},
    .fans = {{{impFan1}, {impFan2}, {impFan3}}},
};

constexpr Shot dragonFan1[]{{48, -4}, {0, 0}, {-48, 4}};
constexpr Shot dragonFan2[]{{48, -9}, {0, 0}, {-48, 9}};
constexpr Shot dragonFan3[]{{48, -7}, {-48, 7}, {48, -14}, {-48, 14}};

constexpr p_flyingboss::Traits dragon{
    .flying = &spr_dragon_walk_hd,
    .death = &spr_dragon_death_hd,
    .size = {-1, 1},  // the pictures are the hero dragon's, and face right
    .tint = colours::white,
    .h = 42,
    .stun = 1_s,
    .phaseValues = {28, 14},
    .fans = {{{dragonFan1}, {dragonFan2, true}, {dragonFan3, true}}},
};

}  // namespace

obj_bossimp::obj_bossimp() : p_flyingboss(imp) {}

obj_dragon_boss::obj_dragon_boss() : p_flyingboss(dragon) {}

void p_flyingboss::create() {
  Boss::create();
  wear(*traits_.flying, *traits_.death);
  look.scale = traits_.size;
  look.tint = traits_.tint;
  h = traits_.h;
  sp = 10 * scale;
  wait_time = random().between(15_frames, 30_frames);
  fly_time = random().between(30_frames, 45_frames);
  startFlight(80 * scale, 370 * scale);
  attackTimer.set(firedelay);
}

void p_flyingboss::beginStep() {
  // A rebound turns the boss only if its new velocity carries it backward.
  if (reboundFromWalls(sp) && stride(velocity.x) < 0) turnAround();
}

void p_flyingboss::step() {
  if (freezeWhile(game().pause) || dying()) return;
  if (spawnin) {
    descend();
  } else if (canhit) {
    // Neither branch runs while it has entered but cannot be hit, so the flight halts after a hit.
    fly();
  }
}

void p_flyingboss::descend() {
  // The last step may pass `lh` by less than one `sp`; the next frame sets it back to `lh` exactly
  // and ends the entry, which makes the boss hittable.
  if (position.y < lh) {
    position.y += sp;
  } else {
    position.y = lh;
    endEntry();
  }
}

void p_flyingboss::startAttack() {
  // Sets itself again first, so the fans follow each other every 45 frames.
  attackTimer.set(firedelay);
  fxPlay(snd_shoot);
  // `fbstage` runs from 1 to 3 and must stay there, as at() throws for an index outside the three
  // fans.
  const Fan& fan = traits_.fans.at(fbstage - 1);
  // Face 1 looks toward -x, so -face is ahead and face is behind.
  fireFan(fan, -face);
  if (fan.backwardToo) fireFan(fan, face);
}

void p_flyingboss::fireFan(const Fan& fan, int direction) {
  for (const Shot& shot : fan.shots) {
    spawn<vfx_fireball_bad>(position + Vec2{90.0 * direction, shot.below * scale}, direction,
                            shot.sp2);
  }
}

// The push is four times the normal speed and lasts a quarter of a second, less than either stun.
// The flight timer is extended by the stun: an imp with 12 frames left gets half a second and 13
// frames.
void p_flyingboss::reel() {
  stunTimer.set(traits_.stun);
  velocity.x = 4 * sp * awayFromHero();
  knockBackTimer.set(0.25_s);
  // The cycle waits out the hit; a dive or a climb, which has no timer, is ended by it.
  flightTimer.set(traits_.stun +
                  (flightTimer.running() ? flightTimer.left() + 1_frames : 0_frames));
}

void p_flyingboss::endKnockBack() {
  velocity = {};
  // The match is exact: the imp takes its second fan when `h` stands at 20 as the push ends, and
  // its third at 10. At other values the phase is kept.
  if (h == traits_.phaseValues[0]) fbstage = 2;
  if (h == traits_.phaseValues[1]) fbstage = 3;
}

void p_flyingboss::die(int comboTenths) {
  Boss::die(comboTenths);
  velocity = {};
}

void p_flyingboss::draw(Canvas& canvas) {
  drawFlightShadow(canvas, shadowy);
  if (!flickers()) return Actor::draw(canvas);
  drawFlickering(canvas, colours::white, colours::red);
}

}  // namespace drel
