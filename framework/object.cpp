/*
 * Throws one spark at a random spot near an object, in a random size and tint.
 */
#include "framework/object.h"

namespace drel {

void Object::sparkle(Colour colour) const {
  // Scaled before it is moved, so that the position itself is not scaled.
  const Box shown = sprite->bounds().scaledBy(look.scale).movedBy(position);
  sparkle(colour, shown.centre(), shown.size() / 2);
}

void Object::sparkle(Colour colour, Vec2 centre, Vec2 reach) const {
  if (game().frozen()) return;
  const Vec2 at = random().around(centre, reach);
  const SparkSize size = random().evenOdds() ? SparkSize::small : SparkSize::medium;
  game().sparks.burst(at, size, random().mixOf(colours::white, colour));
}

}  // namespace drel
