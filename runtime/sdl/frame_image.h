#pragma once

#include <vector>

#include "runtime/bitmap.h"
#include "runtime/geometry.h"
#include "runtime/sdl/handles.h"

namespace drel {

// One frame of a sprite, ready to be drawn. It has a texture of its own, so that scaling cannot mix
// in the next frame, and leaves out its empty border, which costs as much to draw as the rest.
class FrameImage {
 public:
  FrameImage(SDL_Renderer& renderer, const Bitmap& strip, const Bitmap::Area& frame);

  // What the texture covers, in shares of the whole frame.
  const Box& part() const { return part_; }
  Vec2 pixels() const { return pixels_; }
  bool isOpaque() const { return opaque_; }

  // The copy that suits a drawing of this many pixels; null if the frame shows nothing.
  SDL_Texture* textureFor(SDL_Renderer& renderer, Vec2 shown);

 private:
  void addCopy(SDL_Renderer& renderer, Bitmap bitmap);

  Box part_;
  Vec2 pixels_;
  bool opaque_;
  std::vector<Texture> copies_;  // each half the size of the one before
  Bitmap nextCopy_;              // kept so that shrinking never has to wait for the file
};

}  // namespace drel
