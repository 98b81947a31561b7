/*
 * Carries the hero through falling, hits, death and revival, and keeps his gear on him. A foe's
 * touch goes from collide through hurt, which canhit gates, to takeHit; at zero health die takes
 * over, and isPlayingDeath then blocks walking, jumping, healing and further hits until respawn.
 * Health itself is kept in game(), while maxhealth and sp mirror stored stats. Gear reads the
 * hero's place and facing in endStep and hears of turns and walking through send.
 */
#include "stage/player.h"

#include <algorithm>

#include "foes/foe.h"
#include "framework/effects/puffs.h"
#include "stage/director.h"
#include "stage/level_controller.h"

namespace drel {
namespace {

constexpr double walkingAnimationSpeed = 0.25;
constexpr int heroSoundPriority = 10;

}  // namespace

void p_player::create() {
  collisionPass = CollisionPass::second;
  depth = depths::hero;
  mask = pictures_.idle;
  animationSpeed = walkingAnimationSpeed;
  game().health = maxhealth = game().stat(Stat::Health);
  sp = game().stat(Stat::Speed) * scale;
  equip();
  applyAnimation();
}

void p_player::step() { fallUnlessWithin(1); }

void p_player::collide() {
  if (land() && std::exchange(canDust, false)) {
    spawn<vfx_dust_land>({position.x, floorLine()});
    fxPlay(snd_land);
  }
  if (game().frozen()) return;
  forEachTouching<p_bads>([this](p_bads& foe) {
    if (foe.canhit && !foe.dying()) hurt(foe.damage, &foe);
  });
}

void p_player::walk(double step) {
  if (!isPlayingDeath && !wallAhead(step)) position.x += step;
}

void p_player::turnAround() {
  if (isPlayingDeath) return;
  mirror();
  face = -face;
  send(&Gear::turnAround);
}

void p_player::performAction() {
  if (isPlayingDeath || !standing()) return;
  velocity.y = jump;
  canDust = true;
  fxPlay(snd_jump);
}

void p_player::setAnimation(Animation next) {
  lastanimation = std::exchange(animation, next);
  applyAnimation();
}

void p_player::applyAnimation() {
  if (animationSpeed == 0) return;  // the death pose is held
  // The dragon walks on the spot instead of idling; animation itself is changed, so the line that
  // starts the gear's bob sees a walk.
  if (animation == Animation::idle && !notDragon()) animation = Animation::walk;
  show(pictures_.of(animation));
  send(animation == Animation::walk ? &Gear::startWalkBob : &Gear::stopWalkBob);
  if (animation == Animation::hit && weapon) fxPlay(snd_player_hurt);
}

void p_player::hurt(int damage, p_bads* attacker) {
  // canhit drops before the blow is dealt, so a second foe touching in the same step does nothing.
  if (std::exchange(canhit, false)) takeHit(damage, attacker);
}

void p_player::takeHit(int damageToTake, p_bads* /*attacker*/) {
  if (isPlayingDeath || invuln) return;
  setAnimation(Animation::hit);
  fxPlay(snd_hit, heroSoundPriority);
  game().health = std::max(0, game().health - damageToTake);
  send(&p_mobboss::bankKills);
  // Recovery starts before the death check because die cancels the timers, and a dead hero must
  // not get canhit back.
  startRecovery();
  if (game().health == 0) die();
}

void p_player::startRecovery() {
  canhit = false;
  recovery.set(0.5_s);
}

void p_player::recover() {
  canhit = true;
  if (animation == Animation::hit) setAnimation(lastanimation);
}

void p_player::die() {
  depth = depths::fallenHero;
  isPlayingDeath = true;
  game().destroyAll<Gear>();
  setAnimation(Animation::idle);
  cancelTimers();
  deathPose.set(1_s);
  send(&p_level_controller::startGameOver);
}

void p_player::strikeDeathPose() {
  setAnimation(Animation::death);
  cancelTimers();
}

void p_player::animationEnd() {
  if (animation != Animation::death) return;
  stopOnFrame(3);
  spawn<vfx_hero_spirit>(position);
}

void p_player::respawn() {
  isPlayingDeath = false;
  // Must come before setAnimation: the held death pose has speed 0, at which applyAnimation
  // returns without changing the picture.
  animationSpeed = walkingAnimationSpeed;
  depth = depths::hero;
  game().health = maxhealth;
  if (face != 1) turnAround();
  protectFor(3_s);
  equip();
  setAnimation(Animation::idle);
}

void p_player::heal(int healby) {
  if (!isPlayingDeath) game().health = std::min(game().health + healby, maxhealth);
}

void p_player::becomeInvulnerable() {
  if (isPlayingDeath) return;
  protectFor(5_s);
  fxPlay(snd_invulnerable, heroSoundPriority);
}

void p_player::protectFor(Frames time) {
  // Either flag turns a touch away. If protection comes 0.2 s after a hit, recover raises canhit
  // 0.3 s later, and invuln alone then stops the blow in takeHit.
  invuln = true;
  canhit = false;
  flash_count = 0;
  invulnerability.set(time);
}

void p_player::raiseSpeed() {
  if (isPlayingDeath) return;
  game().setStat(Stat::Speed, game().stat(Stat::Speed) + 1);
  sp = game().stat(Stat::Speed) * scale;
}

void p_player::raiseMaxHealth() {
  if (isPlayingDeath) return;
  maxhealth += 2;
  game().health += 2;
  game().setStat(Stat::Health, maxhealth);
}

void p_player::upgradeWeapon() {
  nextWeaponStage();
  weapon.destroy();
  equip();
}

void p_player::stepUp(Stat upgrade, int top, int afterTop) {
  const int stage = game().stat(upgrade);
  // With top 4 and afterTop 3, a stored 3 goes to 4 and a stored 4 back to 3.
  game().setStat(upgrade, stage < top ? stage + 1 : afterTop);
}

void p_player::draw(Canvas& canvas) {
  // The shadow shrinks as the hero rises, and a hero below the floor casts none.
  const double shadowy = floorLine() - 8 * scale;
  if (position.y <= shadowy) {
    // The size follows y: full at shadowy, half at shadowy / 2, and never under a quarter.
    drawShadow(canvas, notDragon() ? spr_player_shadow : spr_dragon_shadow, {position.x, shadowy},
               scale * std::max(0.25, position.y / shadowy));
  }
  look.tint = colours::white;
  if (invuln) {
    sparkle(colours::yellow);
    if (flash_count < 2) look.tint = colours::yellow;
    flash_count = (flash_count + 1) % 6;
  }
  Actor::draw(canvas);
}

Gear::Gear(const Sprite& spr, Vec2 offset, double walkingSpeed)
    : offset_(offset), is(walkingSpeed) {
  sprite = &spr;
  look.scale = spr.usualScale;
  animationSpeed = 0;
  depth = depths::armour;
}

void Gear::create() {
  if (find<p_player>()->face != 1) turnAround();
  // Places the gear at once, so that it need not wait for its first endStep to reach the hero.
  endStep();
}

void Gear::startWalkBob() {
  look.frame = 0;
  animationSpeed = is;
  isbob = true;
}

void Gear::stopWalkBob() {
  stopOnFrame(0);
  isbob = false;
}

void Gear::endStep() {
  const p_player& hero = *find<p_player>();
  position = hero.position + Vec2{offset_.x * hero.face, offset_.y - 4};
  if (!isbob) return;
  constexpr int bobrange = 2 * scale;
  // Moves by one a step between 0 and bobrange; whole steps let the equality test below meet both
  // ends exactly.
  bobset += bobdir;
  if (bobset == 0 || bobset == bobrange) bobdir = -bobdir;
  position.y += bobset;
}

void p_weapon::create() {
  Gear::create();
  depth = depths::weapon;
  // Weapons go in the first pass and the hero in the second, so a foe that the blow leaves dying
  // no longer hurts him by its touch in that step.
  collisionPass = CollisionPass::first;
}

void p_weapon::collide() {
  forEachTouching<p_bads>([this](p_bads& foe) { foe.strike(kind.damage); });
}

}  // namespace drel
