#pragma once

#include <string_view>

#include "runtime/colour.h"
#include "runtime/geometry.h"

namespace drel {

// All that game logic knows of an image. Lengths are those of one frame drawn at scale 1, however
// many pixels its file has; the frames stand side by side in the file.
struct Sprite {
  std::string_view name;
  std::string_view file;  // below the data folder
  int frames = 1;
  Vec2 size;
  Vec2 origin;
  Box mask;  // measured from the origin
  Scale usualScale;
  bool onScreenLayer = false;

  constexpr Box bounds() const { return Box::from(Vec2{} - origin, size); }
};

// How a sprite is drawn.
struct Look {
  double frame = 0;
  Scale scale;
  double angle = 0;  // degrees, counter-clockwise
  Colour tint = colours::white;
  double alpha = 1;

  constexpr Look scaled(Scale by) const { return {frame, scale * by, angle, tint, alpha}; }
  constexpr Look tinted(Colour colour) const { return {frame, scale, angle, colour, alpha}; }
};

struct Sound {
  std::string_view name;
  std::string_view file;
};

struct Music {
  std::string_view name;
  std::string_view file;
};

}  // namespace drel
