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
  // All the work on a frame that needs no renderer, so that it can be done on any thread.
  struct Pixels {
    Box part;
    Vec2 size;
    bool opaque = false;
    Bitmap full;  // edges bled, ready for a texture
    Bitmap half;  // the first smaller copy
  };
  // A strip of one frame is taken over where its frame fills it, which saves a copy.
  static Pixels prepare(const Bitmap& strip, const Bitmap::Area& frame);
  static Pixels prepare(Bitmap&& strip, const Bitmap::Area& frame);

  FrameImage(SDL_Renderer& renderer, Pixels pixels);

  // What the texture covers, in shares of the whole frame.
  const Box& part() const { return part_; }
  Vec2 pixels() const { return pixels_; }
  bool isOpaque() const { return opaque_; }

  // The copy that suits a drawing of this many pixels; null if the frame shows nothing.
  SDL_Texture* textureFor(SDL_Renderer& renderer, Vec2 shown);

 private:
  template <class Strip>
  static Pixels cut(Strip&& strip, const Bitmap::Area& frame);
  void addCopy(SDL_Renderer& renderer, Bitmap bitmap);

  Box part_;
  Vec2 pixels_;
  bool opaque_;
  std::vector<Texture> copies_;  // each half the size of the one before
  Bitmap nextCopy_;              // kept so that shrinking never has to wait for the file
};

}  // namespace drel
