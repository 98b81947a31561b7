#pragma once

#include <optional>

#include "stage/arena.h"

namespace drel {

enum class Animation { idle, walk, hit, death };

// A character's picture for each animation.
struct Pictures {
  const Sprite* idle;
  const Sprite* walk;
  const Sprite* hit;
  const Sprite* death;

  const Sprite& of(Animation animation) const;
};

// Something that moves between the floor and the walls: a hero, a foe, a shot, a piece of loot.
class Actor : public Object {
 protected:
  static constexpr double usualGravity = 2;

  double floorLine() const;
  // Whether it would touch the floor that much lower.
  bool meetsFloor(double lower = 0) const { return meets<obj_floor>({0, lower}) != nullptr; }
  bool standing() const { return meetsFloor(1); }
  // Whether a step would take it into a wall. One that it is leaving does not hold it back.
  bool wallAhead(double step) const;

  // For `step`: gravity, unless the floor lies within `reach` below.
  void fallUnlessWithin(double reach, double pull = usualGravity);
  // For `collide`: stops on the floor if this tick's motion has run into it.
  bool land() { return landOn<obj_floor>(12); }
  // For `step`: falls, eases down over the last `reach`, and never sinks in. True once it rests.
  bool settle(double reach, double pull = usualGravity);

  // Bounces off a wall that its sideways motion meets, to leave at `speed`. True if it did.
  bool reboundFromWalls(double speed);

  // For `step`: while `frozen`, keeps its motion aside and holds its timers. Returns `frozen`.
  bool freezeWhile(bool frozen);
  bool inFreeze() const { return beforeFreeze_.has_value(); }

  void drawShadow(Canvas& canvas, const Sprite& shadow, Vec2 at, Scale size) const;
  // The shadow of something in flight, which grows to `largest` as it comes down.
  void drawFlightShadow(Canvas& canvas, double shadowy, double largest = 0.5) const;
  // Draws the sprite in a colour picked anew each frame between the two.
  void drawFlickering(Canvas& canvas, Colour from, Colour to) const;

 private:
  struct Motion {
    Vec2 velocity;
    double gravity;
  };
  std::optional<Motion> beforeFreeze_;
};

}  // namespace drel
