#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/video.h"

namespace drel {

// The game's screen as it lies in a window: as large as fits, centred between black bars.
class Letterbox {
 public:
  // The window is measured in pixels.
  explicit Letterbox(Vec2 window) {
    const double fit = std::min(window.x / screenSize.x, window.y / screenSize.y);
    const Vec2 size{std::max(1.0, std::round(screenSize.x * fit)),
                    std::max(1.0, std::round(screenSize.y * fit))};
    corner_ = {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
    area_ = Box::from(corner_, size);
    zoom_ = {size.x / screenSize.x, size.y / screenSize.y};
  }

  // In whole pixels of the window.
  const Box& area() const { return area_; }
  Scale zoom() const { return zoom_; }

  Vec2 toWindow(Vec2 onScreen) const { return corner_ + zoom_.of(onScreen); }
  Vec2 toScreen(Vec2 inWindow) const {
    return Scale{1 / zoom_.x, 1 / zoom_.y}.of(inWindow - corner_);
  }

 private:
  Vec2 corner_;
  Box area_;
  Scale zoom_;
};

}  // namespace drel
