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
  jumpinTimer.set(1_s);
}

void GroundBoss::beginStep() {
  if (!jumpin && reboundFromWalls(sp)) head(velocity.x < 0 ? -1 : 1);
}

void GroundBoss::step() {
  if (freezeWhile(game().frozen()) || !fall() || dying()) return;
  if (std::exchange(inair, false)) touchDown();
  if (spawnin) endEntry();
  stand();
}

// Falls, and brakes just above the floor. True once it stands.
bool GroundBoss::fall() {
  constexpr double lastStep = 8;
  const double gap = floorLine() - box().bottom;
  gravity = usualGravity;
  if (velocity.y < 0 || velocity.y + gravity < gap) return false;
  if (gap > lastStep) {
    velocity.y = 0.75 * gap;
    return false;
  }
  position.y += gap;
  velocity = {};
  gravity = 0;
  return true;
}

void GroundBoss::walk() {
  if (blocked(stride(sp))) return head(face);
  head(-face);
  position.x += stride(sp);
}

void GroundBoss::head(int direction) {
  face = -direction;
  look.scale.x = std::copysign(look.scale.x, face);
}

void GroundBoss::leap(Leap strength, int direction) {
  velocity = {strength.sideways * sp * direction, strength.up * traits_.jump};
  inair = true;
  leapt();
}

void GroundBoss::recoil(const Recoil& how) {
  leap(how.leap, awayFromHero());
  if (how.stun == Frames{}) return;
  canhit = false;
  stunTimer.set(how.stun);
}

void GroundBoss::collide() {
  if (canhit && !game().frozen() && !game().gameover && meets(hero())) springOff();
}

void GroundBoss::springOff() {
  recoil(traits_.contact);
  turnAround();
}

void GroundBoss::takeHit() {
  p_boss::takeHit();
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
  phase = 2 + static_cast<int>(reached - traits_.phaseValues.begin());
  enterPhase();
}

void GroundBoss::grow(double amount) {
  xscale += amount;
  shadowy -= 1 * scale;
}

Instance& GroundBoss::raiseDust() {
  fxPlay(snd_land);
  return spawn<vfx_dust_land>({position.x + 12 * scale * face, floorLine()});
}

void GroundBoss::draw(Canvas& canvas) {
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
