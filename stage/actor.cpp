/*
 * Gives moving things their shared handling of floor, walls, freezes and shadows. The motion
 * helpers mostly adjust velocity and gravity and leave the moving to the tick's later phase,
 * correcting the position directly only to align with the floor or back off a wall.
 */
#include "stage/actor.h"

#include <algorithm>

namespace drel {

const Sprite& Pictures::of(Animation animation) const {
  switch (animation) {
    case Animation::walk:
      return *walk;
    case Animation::hit:
      return *hit;
    case Animation::death:
      return *death;
    default:
      return *idle;
  }
}

// The room must hold an `obj_floor` when this is called.
double Actor::floorLine() const { return find<obj_floor>()->position.y; }

bool Actor::wallAhead(double step) const {
  const obj_lvl_wall* wall = meets<obj_lvl_wall>({step, 0});
  // Positive only if the wall lies on the side of the step: a wall 20 to the right counts for a
  // step of 5, not of -5.
  return wall && (wall->position.x - position.x) * step > 0;
}

void Actor::fallUnlessWithin(double reach, double pull) { gravity = meetsFloor(reach) ? 0 : pull; }

bool Actor::settle(double reach, double pull) {
  fallUnlessWithin(reach, pull);
  if (velocity.y < 0) return false;
  // Looks one tick ahead, then shifts by the remaining gap so that the box ends exactly on the
  // surface.
  if (meetsFloor(velocity.y + gravity + 1)) {
    position.y += floorLine() - box().bottom;
    velocity.y = gravity = 0;
    return true;
  }
  // Within reach but not there yet: gravity is off, so it creeps down by 1 a tick.
  if (gravity == 0) position.y += 1;
  return false;
}

bool Actor::reboundFromWalls(double speed) {
  if (!wallAhead(velocity.x)) return false;
  // Takes back one step before turning: at velocity 6 and speed 4, it moves back 6 and leaves at
  // -4.
  position.x -= velocity.x;
  velocity.x = std::copysign(speed, -velocity.x);
  return true;
}

bool Actor::freezeWhile(bool frozen) {
  if (frozen) {
    // Motion that an animation's end starts during the freeze is kept for afterwards too.
    if (!beforeFreeze_ || velocity != Vec2{}) beforeFreeze_ = {velocity, gravity};
    velocity = {};
    gravity = 0;
    holdTimers();
  } else if (const auto kept = std::exchange(beforeFreeze_, std::nullopt)) {
    // A velocity set since the freeze wins over the kept one; gravity is restored either way.
    if (velocity == Vec2{}) velocity = kept->velocity;
    gravity = kept->gravity;
  }
  return frozen;
}

void Actor::drawShadow(Canvas& canvas, const Sprite& shadow, Vec2 at, Scale size) const {
  canvas.draw(shadow, at, {.scale = size, .tint = look.tint, .alpha = 0.5});
}

void Actor::drawFlightShadow(Canvas& canvas, double shadowy, double largest) const {
  const double nearness = std::clamp(position.y / (650 * scale), 0.05, largest);
  drawShadow(canvas, spr_dragon_shadow, {position.x, shadowy}, scale * nearness);
}

void Actor::drawFlickering(Canvas& canvas, Colour from, Colour to) const {
  canvas.draw(*sprite, position, look.tinted(random().mixOf(from, to)));
}

}  // namespace drel
