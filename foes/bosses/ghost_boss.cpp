/*
 * Steers a boss through three modes, chosen each frame in step(): rising into the room, flying up
 * to hide, and hovering with a walk along the floor. `hide` asks for the flight up and `hidden`
 * marks that the wave has been called. The third hit sets the first, the empty view sets the
 * second, the wave's end clears the first after a delay, and hover() clears the second once the
 * boss is down again.
 */
#include "foes/bosses/ghost_boss.h"

#include <algorithm>

#include "foes/bosses/boss_shots.h"

namespace drel {
namespace {

constexpr double jump = -12 * scale;
// From 0 the full size takes 21 frames: 20 steps make 1.7, and the last is cut off at 1.75.
constexpr double image_step = 0.085;
constexpr double fullSize = 1.75;
constexpr double hoveryy = 32 * scale;
constexpr double range = 512 * scale;

}  // namespace

void obj_ghostboss::create() {
  p_boss::create();
  wear({&spr_ghost_boss_walk_hd, &spr_ghost_boss_walk_hd, &spr_ghost_boss_walk_hd,
        &spr_ghost_boss_death_hd});
  h = 24;
  sp = 8 * scale;
  look.scale = xscale;
  look.alpha = 0.65;
  shadowy = floorLine() - 18 * scale;
}

bool obj_ghostboss::done_grow() const { return xscale >= fullSize; }

void obj_ghostboss::step() {
  if (dying() || freezeWhile(game().frozen())) return;
  // While the hero lies dead its timers wait: it drifts on, but soon hangs still and shoots no
  // more.
  if (game().gameover) holdTimers();
  growUp();
  if (spawnin) {
    rise();
  } else if (hide) {
    flyUp();
  } else {
    if (done_grow() && !pauseWalk) walk();
    hover();
  }
}

void obj_ghostboss::growUp() {
  if (done_grow()) return;
  xscale = std::min(xscale + image_step, fullSize);
  // The sign of the x scale holds the mirroring, so growing must keep it.
  look.scale = {std::copysign(xscale, look.scale.x), xscale};
}

// Up through the floor, until it has left the floor behind and is grown.
void obj_ghostboss::rise() {
  // The flags are set in turn. Starting below the floor is not the same as having left it: the
  // body must first meet the floor and in a later frame be clear of it.
  if (meetsFloor(-sp)) {
    b_hitfloor = true;
  } else if (b_hitfloor) {
    b_clearfloor = true;
  }
  const double hovery = floorLine() - hoveryy;
  // Asks whether this frame's step will reach the hovering height, then the step below is still
  // made.
  if (b_hitfloor && b_clearfloor && done_grow() && position.y - sp <= hovery) endEntry();
  position.y -= sp;
}

void obj_ghostboss::flyUp() {
  const bool outOfView = position.y < -128 * scale;
  velocity.y = outOfView ? 0 : jump;
  // The exchange lets the wave be called once for each hiding, though this runs every frame until
  // the boss returns.
  if (!outOfView || std::exchange(hidden, true)) return;
  auto& spawner = spawn<obj_ghostminion_spawner>({viewCentreX(), 640 * scale});
  // The first argument grows by 10 with each wave: 25, 35, 45.
  spawner.startSpawning(15 + 10 * stage++, 0.65_s);
  spawner.isMinion = true;
}

// Every wave's end is told to every ghost; one that has not yet called its own must fly on.
void obj_ghostboss::comeBack() {
  if (hidden) hide = false;
}

void obj_ghostboss::hover() {
  // Comes down in two stages, so that the fast fall does not overshoot: at 12 * scale a frame
  // until the floor is within 40 * scale, then by 1 a frame down to the hovering height. Back from
  // hiding, it may walk and be hit only from there.
  if (!meetsFloor(sp + hoveryy)) {
    velocity.y = -jump;
    return;
  }
  velocity.y = 0;
  if (!meetsFloor(1 + hoveryy)) {
    position.y += 1;
  } else if (std::exchange(hidden, false)) {
    pauseWalk = false;
    canhit = true;
  }
}

bool obj_ghostboss::blocked(double step) const {
  // The hero's weapon bars the way only while the boss can be hit.
  return wallAhead(step) || (canhit && weaponAhead(step));
}

void obj_ghostboss::walk() {
  // A blocked frame is spent on the turn, with no step.
  if (blocked(stride(sp))) return turnAround();
  position.x += stride(sp);
  const bool heroAhead = stride(hero().position.x - position.x) > 0;
  if (canhit && heroAhead && box().distanceTo(hero().box()) < range) startAttack();
}

void obj_ghostboss::startAttack() {
  const bool heroAhead = stride(hero().position.x - position.x) > 0;
  if (firedelay.running() || !heroAhead) return;
  // This timer's action is empty: it matters only by running, which keeps shots at least 1.5
  // seconds apart. The drift timer ends the halt after half that time.
  firedelay.set(1.5_s);
  fxPlay(snd_shoot);
  spawn<vfx_ghost>(position + Vec2{stride(90), 24 * scale}, -face);
  pauseWalk = true;
  driftTimer.set(0.75_s);
}

void obj_ghostboss::reel() {
  // The first two hits stun. The third sets no stun; hover() makes the boss hittable again on its
  // return.
  if (++hitcount < 3) return stunTimer.set(1.25_s);
  hitcount = 0;
  hide = pauseWalk = true;
  velocity.y = jump;
}

void obj_ghostboss::die(int comboTenths) {
  p_boss::die(comboTenths);
  velocity = {};
}

void obj_ghostboss::draw(Canvas& canvas) {
  // No shadow is drawn while it is growing, dying or away above the view.
  if (done_grow() && !dying() && !hidden) {
    const double sn = std::clamp(position.y / shadowy, 0.01, 1.0);
    drawShadow(canvas, spr_player_shadow, {position.x - 2 * scale, shadowy}, xscale * sn);
  }
  if (canhit) return Actor::draw(canvas);
  drawFlickering(canvas, colours::red, look.tint);
}

}  // namespace drel
