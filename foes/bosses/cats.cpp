/*
 * Moves the cats and decides how each one ends. A cat first falls and lands, then runs the way it
 * faces, turning after a delay if its kind does so. Touches are sorted in collide(): a weapon or
 * star goes to takeHit(), the hero to touchHero(), and the kinds override these. `burn` is settled
 * before destroy(), because destroyed() reads it to choose whether a flame is left.
 */
#include "foes/bosses/cats.h"

#include <algorithm>

#include "framework/effects/puffs.h"
#include "stage/heroes/ninja.h"

namespace drel {

p_cats::p_cats(const Sprite& picture, double speed, int hurt, Frames turnDelay)
    : sp(speed), catturntime(turnDelay) {
  sprite = &picture;
  animationSpeed = 0.25;
  depth = depths::shot;
  damage = hurt;
}

bool p_cats::heroBehind() const {
  // As face 1 looks toward -x, a hero at the greater x is behind a cat with face 1 and ahead of
  // one with face -1.
  return (find<p_player>()->position.x > position.x) == (face == 1);
}

void p_cats::facePlayer() {
  if (heroBehind()) turnAround();
}

void p_cats::turnAround() {
  face = -face;
  mirror();
}

void p_cats::step() {
  if (freezeWhile(game().frozen())) return;
  if (canDust) return fall();
  position.x -= sp * face;
  // The running timer is left alone, or a hero who stays behind would put the turn off each frame.
  // The turn is not checked again: it happens even if he has crossed back meanwhile.
  if (heroBehind() && !turnTimer.running()) turnTimer.set(catturntime);
  if (outsideRoom()) {
    burn = false;
    destroy();
  }
}

void p_cats::fall() {
  // Until settle() reports the landing the cat neither runs nor turns.
  if (!settle(1, 1.6)) return;
  canDust = false;
  spawn<vfx_dustexplode>(position);
  fxPlay(snd_impact);
}

void p_cats::collide() {
  if (meets<p_weapon>() || meets<p_star>()) {
    burn = false;
    takeHit();
  }
  // takeHit() may just have destroyed the cat, so a cat struck in this frame must not hurt the
  // hero too.
  if (alive() && !game().frozen() && !game().gameover && meets<p_player>()) touchHero();
}

void p_cats::draw(Canvas& canvas) {
  const double sn = std::clamp(position.y / (650 * scale), 0.05, 1.0);
  drawShadow(canvas, spr_dragon_shadow, {position.x, floorLine() - 4 * scale}, scale / 1.5 * sn);
  Hazard::draw(canvas);
}

void p_cats::destroyed() {
  if (burn) spawn<vfx_burning_bad>(position);
}

void obj_catlady_cat_1::kindle() {
  // The flame is set ahead of the walker, on the floor. At 2 * scale a frame and 18 frames between
  // flames, they lie about 36 * scale apart.
  spawn<vfx_burning_bad>({position.x - 16 * scale * face, floorLine()});
  flameTimer.set(burntime);
}

void obj_catlady_cat_2::draw(Canvas& canvas) {
  // Drawn before the cat, so that it covers them, and shifted to the side it has come from.
  canvas.draw(spr_speed_lines, position + scaled(8 * face, 4), {.scale = look.scale * 0.5});
  p_cats::draw(canvas);
}

void obj_catlady_cat_3::touchHero() {
  constexpr Frames timetostick = 60_frames;
  // The running bite timer is itself the mark of clinging. Without this return, continued touching
  // would start the 60 frames again and the bite would never come.
  if (follow()) return;
  biteTimer.set(timetostick);
  show(spr_cat3_curl_hd);
  velocity = {};
  gravity = 0;
}

void obj_catlady_cat_3::takeHit() {
  if (!follow()) destroy();
}

void obj_catlady_cat_3::step() {
  if (follow()) {
    // A clinging cat does no falling, running or turning; endStep() places it on the hero.
    freezeWhile(game().frozen());
  } else {
    p_cats::step();
  }
}

void obj_catlady_cat_3::endStep() {
  if (follow()) position = find<p_player>()->position + scaled(0, 24);
}

void obj_catlady_cat_3::animationEnd() {
  if (follow()) stopOnFrame(4);
}

void obj_catlady_cat_3::bite() {
  // Hurts him directly, without needing a touch in this frame.
  find<p_player>()->hurt(damage);
  destroy();
}

void obj_catlady_cat_3::draw(Canvas& canvas) {
  if (!follow()) return p_cats::draw(canvas);
  drawFlickering(canvas, colours::white, colours::red);
}

void obj_catlady_cat_3::destroyed() {
  p_cats::destroyed();
  if (!burn) spawn<vfx_bluedust>(position);
}

}  // namespace drel
