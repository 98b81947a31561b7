#pragma once

#include "framework/object.h"

namespace drel {

inline constexpr int sectionCount = 3;
inline constexpr double sectionWidth = 1024 * scale;
inline constexpr double floorY = 528 * scale;
inline constexpr double scoreRowY = 672 * scale;
// Foes enter, and the hero walks off, beyond the ends of the room.
inline constexpr double floorOverhang = 256 * scale;

// An unseen rectangle that things cannot pass.
class Solid : public Object {
 protected:
  // `shape` is measured from the position.
  explicit Solid(const Box& shape) : shape_{.mask = shape} { mask = &shape_; }

 private:
  Sprite shape_;
};

// The ground. Its position is the left end of its surface.
class obj_floor final : public Solid {
 public:
  explicit obj_floor(double width) : Solid({0, 0, width, 64 * scale}) {}
};

// A wall at a section's border, too high for any leap.
class obj_lvl_wall final : public Solid {
 public:
  obj_lvl_wall() : Solid({-16 * scale, -2304 * scale, 16 * scale, 336 * scale}) {}
};

}  // namespace drel
