/*
 * Moves, draws and ends three kinds of boss shot. The ghost's shot and the star change their own
 * position each frame, so returning early on a pause is enough to hold them still. The bomb works
 * by velocity and gravity and goes through its states in one direction: held, thrown, bounced,
 * lying, then gone when its fuse ends.
 */
#include "foes/bosses/boss_shots.h"

#include <algorithm>

#include "framework/effects/puffs.h"
#include "stage/player.h"

namespace drel {

void vfx_ghost::create() {
  show(spr_ghost_shot);
  if (face_ < 0) mirror();
  animationSpeed = 0.25;
  depth = depths::shot;
  damage = 2;
}

void vfx_ghost::step() {
  if (game().pause) return;
  position.x += 12 * scale * face_;
  if (outsideRoom() || box().distanceTo(find<p_player>()->box()) > sectionWidth) destroy();
}

void vfx_ghost::draw(Canvas& canvas) {
  drawFlightShadow(canvas, floorLine() - 16 * scale);
  Hazard::draw(canvas);
  sparkle(colours::red);
}

void vfx_pirate_bomb::create() {
  show(spr_pking_bomb_hd);
  if (face_ < 0) mirror();
  animationSpeed = 0.25;
  depth = depths::shot;
  damage = 0;
}

void vfx_pirate_bomb::step() {
  if (freezeWhile(game().frozen())) return;
  // Gravity stops in the frame whose next fall would reach the floor, and endStep() then handles
  // the landing.
  gravity = flying() && !meetsFloor(velocity.y) ? 1.6 : 0;
}

// The first pass of the animation is the wind-up; its end is what throws the bomb.
void vfx_pirate_bomb::animationEnd() {
  stopOnFrame(2);
  launch(State::thrown, -18);
}

void vfx_pirate_bomb::launch(State next, double upward) {
  state_ = next;
  velocity = scaled(-sp_ * face_, upward);
}

void vfx_pirate_bomb::endStep() {
  if (state_ == State::held) {
    // If the thrower is gone the bomb stays where it was, and is still thrown when its animation
    // ends.
    if (thrower_) position = thrower_->position;
  } else if (outsideRoom()) {
    // Cleared before destroy(), so that destroyed() leaves no flame outside the room.
    burn = false;
    destroy();
  } else if (flying() && meetsFloor()) {
    hitFloor();
  }
}

void vfx_pirate_bomb::hitFloor() {
  // Sets the bomb's lower edge exactly on the floor line. The first landing sends it up again at
  // 13 instead of 18; the second stops it and lights the fuse.
  position.y += floorLine() - box().bottom;
  spawn<vfx_dustexplode>(position);
  fxPlay(snd_impact);
  if (state_ == State::thrown) return launch(State::bounced, -13);
  state_ = State::lying;
  velocity = {};
  fuse.set(1.5_s);
}

void vfx_pirate_bomb::draw(Canvas& canvas) {
  // The shadow grows as the bomb nears the floor: at a height of 130 * scale the factor is 130 /
  // 650 = 0.2, and from 325 * scale downward it stays at 0.5.
  const double sn = std::clamp(position.y / (650 * scale), 0.05, 0.5);
  drawShadow(canvas, spr_dragon_shadow, {position.x + 24 * scale, floorLine() - 4 * scale},
             scale / 2 * sn);
  if (state_ == State::lying) {
    drawFlickering(canvas, colours::white, colours::red);
  } else {
    Hazard::draw(canvas);
  }
  sparkle(colours::red);
}

void vfx_pirate_bomb::destroyed() {
  if (burn) spawn<vfx_burning_bad>(position);
}

void vfx_stars_bad::create() {
  show(spr_stars_bad);
  look.scale = 1.25 * scale;
  if (course_.x < 0) mirror();
  depth = depths::shot;
  damage = 2;
  multihit = true;
}

void vfx_stars_bad::step() {
  if (game().pause) return;
  look.angle += 96;
  position += course_;
}

void vfx_stars_bad::endStep() {
  // Tested before the floor, so a star that leaves the room raises no dust and makes no sound.
  if (outsideRoom()) return destroy();
  if (position.y < floorLine()) return;
  spawn<vfx_dustexplode>(position);
  fxPlay(snd_impact);
  destroy();
}

}  // namespace drel
