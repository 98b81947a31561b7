/*
 * Runs the cycle that the floor bosses share: a leap sets the velocity, step() lets fall() bring
 * the boss down, the first frame on the floor calls touchDown(), and stand() then runs until the
 * next leap. Hits and touches both go through recoil(), which leaps away from the hero and may
 * clear `canhit` until the stun is over. Subclasses pass in a Traits table and override the hooks.
 */
#include "foes/bosses/ground_boss.h"

#include <algorithm>

#include "framework/effects/puffs.h"

namespace drel {

void GroundBoss::create() {
  p_boss::create();
  wear(traits_.pictures);
  h = traits_.h;
  sp = traits_.sp;
  shadowy = floorLine() - traits_.shadowLift;
  velocity = {-sp, traits_.jump};
  // Until this runs out, beginStep() ignores the walls, so that the boss can pass the one it
  // enters over.
  jumpinTimer.set(1_s);
}

void GroundBoss::beginStep() {
  if (jumpin || (!inair && !traits_.reboundOnFloor)) return;
  if (reboundFromWalls(sp)) head(velocity.x < 0 ? -1 : 1);
}

void GroundBoss::step() {
  // fall() is asked before dying(), so a boss killed in the air still comes down, though without a
  // touchDown().
  if (freezeWhile(frozen()) || !fall() || dying()) return;
  inair = false;
  if (std::exchange(canDust, false)) touchDown();
  if (spawnin) endEntry();
  stand();
}

// Falls, and brakes above the floor rather than sink into it. True while it stands.
bool GroundBoss::fall() {
  constexpr double softLanding = 6;
  gravity = usualGravity;
  if (!meetsFloor(velocity.y)) return false;
  if (velocity.y > softLanding) {
    // Shortens the drop until it clears the floor. At a speed of 20, if 10 is the first reach that
    // clears, the speed becomes 7.5 and the boss is still in the air.
    double reach = velocity.y;
    while (reach > 0 && meetsFloor(reach)) reach = std::max(0.0, reach - 1);
    velocity.y = 0.75 * reach;
    return false;
  }
  velocity = {};
  gravity = 0;
  if (standing()) return true;
  // It is slow enough to stop but not yet down, so it is lowered by 1 and tried again next frame.
  position.y += 1;
  return false;
}

void GroundBoss::walk() {
  // head() takes a direction, and `face` is the opposite of one: passing `face` turns the boss
  // round, passing `-face` keeps its course and only renews the sign of the picture's scale.
  if (blocked(stride(sp))) return head(face);
  head(-face);
  position.x += stride(sp);
}

void GroundBoss::head(int direction) {
  face = -direction;
  look.scale.x = std::copysign(look.scale.x, face);
}

void GroundBoss::leap(Leap strength, int direction) {
  // The captain's hit, {1.5, 1.35}, gives him in phase 1 a speed of 13.5 * scale sideways and -18
  // * scale along y, which is upward.
  velocity = {strength.sideways * sp * direction, strength.up * traits_.jump};
  inair = canDust = true;
  leapt();
}

void GroundBoss::recoil(const Recoil& how) {
  leap(how.leap, awayFromHero());
  if (how.stun == Frames{}) return;
  canhit = false;
  stunTimer.set(how.stun);
}

void GroundBoss::collide() {
  if (canhit && !frozen() && !game().gameover && meets(hero())) springOff();
}

void GroundBoss::springOff() {
  recoil(traits_.contact);
  turnAround();
}

void GroundBoss::takeHit() {
  p_boss::takeHit();
  // applyAnimation() sets the speed anew, so this has to follow the start of the death picture.
  if (dying()) animationSpeed = traits_.deathSpeed;
}

void GroundBoss::reel() {
  applyAnimation(Animation::hit, 0);
  knockBack();
}

void GroundBoss::knockBack() {
  recoil(traits_.hit);
  phaseTimer.set(5_frames);
}

// Only the exact value counts: a hit that steps over it skips that phase.
void GroundBoss::testPhase() {
  const auto reached = std::ranges::find(traits_.phaseValues, h);
  if (reached == traits_.phaseValues.end()) return;
  // With phase values of 24 and 12, a boss at 12 health finds index 1 and enters phase 3.
  phase = 2 + static_cast<int>(reached - traits_.phaseValues.begin());
  enterPhase();
}

void GroundBoss::grow(double amount, double largest) {
  if (xscale >= largest) return;
  // The picture does not change here: the caller has to copy `xscale` to `look.scale`.
  xscale += amount;
  shadowy -= 1 * scale;
}

Instance& GroundBoss::raiseDust() {
  fxPlay(snd_land);
  return spawn<vfx_dust_land>(position + Vec2{12 * scale * face, 64 * scale});
}

void GroundBoss::draw(Canvas& canvas) {
  // The shadow shrinks with height: at half of `shadowy` it is half as large. The lower bound
  // keeps the factor positive when the boss is above y 0.
  const double sn = std::clamp(position.y / shadowy, 0.01, 1.0);
  drawShadow(canvas, spr_dragon_shadow, shadowPlace(), look.scale * (sn * scale));
  if (traits_.spider_lines && animation == Animation::idle) {
    canvas.draw(*traits_.spider_lines, position, {.scale = look.scale});
  }
  drawBody(canvas);
}

void GroundBoss::drawBody(Canvas& canvas) {
  if (canhit) return Actor::draw(canvas);
  drawFlickering(canvas, colours::white, colours::red);
}

void RunningBoss::create() {
  GroundBoss::create();
  stopOnFrame(0);
}

void RunningBoss::stand() {
  if (canwalk) walk();
}

void RunningBoss::startRun() {
  canwalk = true;
  applyAnimation(Animation::idle);
}

}  // namespace drel
