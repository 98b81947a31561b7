/*
 * Carries a foe from its entry to its removal. strike() lowers the health and takeHit() chooses
 * between reel(), whose stun ends in recover(), and die(), whose picture ends in animationEnd()
 * with the loot and the removal timer. `canhit` links these stages: while it is false the foe
 * takes no hit and step() does not walk it.
 */
#include "foes/foe.h"

#include "foes/loot/dispenser.h"
#include "framework/progress.h"
#include "stage/director.h"
#include "stage/player.h"

namespace drel {

void p_bads::create() {
  depth = depths::foe;
  shadowy = floorLine() - 16 * scale;
  entryTimer.set(3_s);
}

void p_bads::wear(const Pictures& own) {
  pictures = own;
  // The mask stays that of the walking picture, whichever picture is shown later.
  mask = own.walk;
  applyAnimation(animation);
}

void p_bads::applyAnimation(Animation next, double speed) {
  animation = next;
  animationSpeed = speed;
  show(pictures.of(next));
}

void p_bads::step() {
  if (game().pause || dying()) return;
  // A stunned foe stops walking but is still settled below.
  if (canhit) walk();
  settle(sp);
}

void p_bads::endStep() {
  // Else it could be stranded outside the wall that it had yet to pass.
  if (game().pause && !inFreeze()) entryTimer.hold();

  const Box& room = game().roomBounds;
  const bool strayed =
      position.x < room.left - floorOverhang || position.x > room.right + floorOverhang;
  // Catches foes that have left the room sideways by more than the overhang, or have fallen far
  // below.
  if (strayed || position.y > 1024 * scale) destroy();
}

void p_bads::walk() {
  if (!spawnin && blocked(stride(sp))) {
    turnAround();
  } else {
    position.x += stride(sp);
  }
}

bool p_bads::weaponAhead(double step) const {
  const auto* hero = find<p_player>();
  return hero && hero->weapon && meets(*hero->weapon, {step, 0});
}

void p_bads::turnAround() {
  // The picture and `face` have to flip together, since stride() goes by `face` alone.
  mirror();
  face = -face;
}

bool p_bads::strike(double amount) {
  if (!canhit) return false;
  h -= amount;
  takeHit();
  return true;
}

void p_bads::takeHit() {
  canhit = false;
  if (h > 0) {
    reel();
    fxPlay(snd_enemy_hurt);
  } else {
    // A boss pays its plain reward, whatever the combo.
    die(is_boss() ? 0 : comboTenths(game().combo));
    fxPlay(snd_kill);
  }
  fxPlay(snd_hit);
}

void p_bads::reel() {
  applyAnimation(Animation::hit, 0);
  stunTimer.set(8_frames);
}

void p_bads::recover() {
  canhit = true;
  applyAnimation(Animation::walk);
}

void p_bads::killWithReward() {
  if (!dying()) die(comboTenths(game().combo));
}

void p_bads::die(int comboTenths) {
  canhit = false;
  // A stunTimer left running would call recover(), which brings back the walking picture and makes
  // dying() false. removalTimer is set later, in animationEnd(), so it is not lost here.
  cancelTimers();
  applyAnimation(Animation::death);
  game().xp += raisedDown(xp, comboTenths);
  game().points += raisedDown(points, comboTenths);
  send(&p_mobboss::countKill);
}

void p_bads::animationEnd() {
  if (!dying()) return;
  stopOnLastFrame();
  removalTimer.set(lastframedelay);
  dropLoot();
}

void p_bads::dropLoot() {
  constexpr DropWeights minionDrops{5, 0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 10, 2, 3, 40};
  handOver(isMinion ? minionDrops : drops);
}

void p_bads::handOver(const DropWeights& weights) {
  send(&obj_lootboss::rollDrop, weights, position);
}

void p_bads::draw(Canvas& canvas) {
  drawShadow(canvas, spr_player_shadow, {position.x, shadowy}, scale);
  Actor::draw(canvas);
}

}  // namespace drel
