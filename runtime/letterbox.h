#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/video.h"

namespace drel {

// The game's screen as it lies in a window: as large as fits, centred between black bars.
class Letterbox {
 public:
  // The window is measured in pixels.
  explicit Letterbox(Vec2 window) : window_(window) {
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
  // For a place in the window measured in other units, in which the window is `windowSize` large:
  // SDL gives the mouse in desktop points, which on a dense display are larger than pixels.
  Vec2 toScreen(Vec2 inWindow, Vec2 windowSize) const {
    const Scale toPixels{window_.x / std::max(windowSize.x, 1e-9),
                         window_.y / std::max(windowSize.y, 1e-9)};
    return toScreen(toPixels.of(inWindow));
  }

 private:
  Vec2 window_;
  Vec2 corner_;
  Box area_;
  Scale zoom_;
};

}  // namespace drel
