/*
 * Moves the foes' hazards and turns two of them into flames. Hazard::collide() hurts the hero and
 * removes the hazard unless `multihit` is set. The fireball spawns its flame on reaching the
 * floor, the bomb from destroyed(), and the flame itself burns out by its own timer.
 */
#include "foes/fire/enemy_fire.h"

#include "framework/effects/flame_sounds.h"
#include "framework/effects/puffs.h"
#include "stage/player.h"

namespace drel {

void Hazard::collide() {
  if (game().frozen()) return;
  forEachTouching<p_player>([this](p_player& hero) {
    hero.hurt(damage);
    if (!multihit) destroy();
  });
}

void vfx_burning_bad::create() {
  show(spr_burning_bad);
  look.scale = scale;
  animationSpeed = 0.5;
  depth = depths::shot;
  multihit = true;
  life.set(1_s);
  // Paired with flameEnded in destroyed(); the two calls have to stay matched.
  send(&flame_SFX::registerFlame);
}

void vfx_burning_bad::collide() {
  // Landing comes before the test for the hero, so the flame settles even if he is absent or a
  // dragon.
  land();
  const auto* hero = find<p_player>();
  if (hero && hero->notDragon()) Hazard::collide();
}

void vfx_burning_bad::destroyed() { send(&flame_SFX::flameEnded); }

void vfx_fireball_bad::create() {
  show(spr_fireball_bad);
  look.scale = {std::copysign(scale, course_.x), scale};
  animationSpeed = 0.5;
  depth = depths::shot;
}

void vfx_fireball_bad::step() {
  if (!game().pause) position += course_;
}

void vfx_fireball_bad::endStep() {
  if (outsideView()) return destroy();
  if (position.y < floorLine()) return;
  // The fireball may have passed the floor in its last step, so the flame takes its height from
  // the floor line.
  spawn<vfx_burning_bad>({position.x, floorLine()});
  fxPlay(snd_impact);
  destroy();
}

void vfx_fireball_bad::draw(Canvas& canvas) {
  Hazard::draw(canvas);
  sparkle(colours::red);
}

void vfx_skel_bomb::create() {
  show(spr_skel_bomb);
  look.scale = {face_ * scale, scale};
  animationSpeed = 0.25;
  depth = depths::shot;
  velocity = scaled(-13 * face_, -9);
  gravity = usualGravity;
}

void vfx_skel_bomb::endStep() {
  if (outsideView()) {
    // destroyed() reads this flag, so it has to be cleared before destroy(): a bomb that leaves
    // the view makes no flame.
    burn = false;
    destroy();
  } else if (!landed() && meetsFloor()) {
    comeToRest();
  }
}

void vfx_skel_bomb::comeToRest() {
  // If the box reaches 5 below the floor line, this adds -5 and the bomb rests on it exactly.
  position.y += floorLine() - box().bottom;
  velocity = {};
  gravity = 0;
  look.scale = scale;
  spawn<vfx_dustexplode>(position);
  fxPlay(snd_impact);
  // Setting the fuse is also what makes landed() true, which stops endStep() from landing the bomb
  // again and starts the flicker.
  fuse.set(1_s);
}

void vfx_skel_bomb::draw(Canvas& canvas) {
  drawFlightShadow(canvas, floorLine() - 4 * scale);
  if (landed()) {
    drawFlickering(canvas, colours::white, colours::red);
  } else {
    Hazard::draw(canvas);
  }
  sparkle(colours::red);
}

void vfx_skel_bomb::destroyed() {
  // A bomb that the hero touches is destroyed with `burn` still set, so it leaves a flame just as
  // a spent fuse does.
  if (burn) spawn<vfx_burning_bad>(position);
}

}  // namespace drel
