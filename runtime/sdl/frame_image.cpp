/*
 * Trims a frame to its visible part and keeps ever smaller textures of it, made on demand.
 * `prepare` does the pixel work, the constructor uploads the full size, and `textureFor` picks a
 * copy, calling `addCopy` when the chain is too short.
 */
#include "runtime/sdl/frame_image.h"

#include <algorithm>
#include <utility>

#include "runtime/sdl/images.h"

namespace drel {

FrameImage::Pixels FrameImage::prepare(const Bitmap& strip, const Bitmap::Area& frame) {
  return cut(strip, frame);
}

FrameImage::Pixels FrameImage::prepare(Bitmap&& strip, const Bitmap::Area& frame) {
  return cut(std::move(strip), frame);
}

template <class Strip>
FrameImage::Pixels FrameImage::cut(Strip&& strip, const Bitmap::Area& frame) {
  constexpr int margin = 2;  // for the edge to fade out in, also at half size
  const Bitmap::Area visible = strip.visiblePart(frame, margin);
  Pixels pixels;
  pixels.size = {static_cast<double>(visible.width), static_cast<double>(visible.height)};
  const Vec2 corner{static_cast<double>(visible.left - frame.left),
                    static_cast<double>(visible.top - frame.top)};
  // In a frame 100 wide, a visible part 50 wide that starts at 20 covers 0.2 to 0.7.
  pixels.part = Box::from(corner, pixels.size).scaledBy({1.0 / frame.width, 1.0 / frame.height});

  // An rvalue strip may give up its pixels here, so everything needed from it is read before.
  pixels.full = std::forward<Strip>(strip).cut(visible);
  pixels.opaque = pixels.full.isOpaque();
  if (!pixels.opaque) pixels.full.bleed();
  pixels.half = pixels.full.halved();
  return pixels;
}

FrameImage::FrameImage(SDL_Renderer& renderer, Pixels pixels)
    : part_(pixels.part), pixels_(pixels.size), opaque_(pixels.opaque) {
  copies_.push_back(toTexture(renderer, pixels.full));
  nextCopy_ = std::move(pixels.half);
}

SDL_Texture* FrameImage::textureFor(SDL_Renderer& renderer, Vec2 shown) {
  // Scaling reads two pixels each way, so below half size it would skip some and sparkle.
  std::size_t copy = 0;
  // A 256-pixel square shown at 60 passes 128 and 64, then stops at the third copy, 64 pixels
  // wide. Both axes must be below half.
  for (Vec2 size = pixels_; shown.x < size.x / 2 && shown.y < size.y / 2; size = size / 2) {
    if (std::min(size.x, size.y) < 8) break;
    // `copy` grows by one at a time, so at most one texture is lacking, and `nextCopy_` is exactly
    // that one.
    if (++copy == copies_.size()) addCopy(renderer, std::move(nextCopy_));
  }
  return copies_[copy].get();
}

void FrameImage::addCopy(SDL_Renderer& renderer, Bitmap bitmap) {
  if (!opaque_) bitmap.bleed();
  copies_.push_back(toTexture(renderer, bitmap));
  nextCopy_ = bitmap.halved();
}

}  // namespace drel
