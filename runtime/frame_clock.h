#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "runtime/frames.h"

namespace drel {

struct WallTime {
  static auto now() { return std::chrono::steady_clock::now(); }
  static void sleepUntil(std::chrono::steady_clock::time_point moment) {
    std::this_thread::sleep_until(moment);
  }
};

// Paces the game. Time lost in a stall stays lost: hurrying to catch up would get the hero killed.
template <class Time = WallTime>
class FrameClock {
 public:
  static constexpr auto period =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;

  explicit FrameClock(Time time = {}) : time_(time), due_(time_.now()) {}

  void waitForNextFrame() {
    due_ = std::max(due_ + period, time_.now());
    time_.sleepUntil(due_);
  }

 private:
  Time time_;
  std::chrono::steady_clock::time_point due_;
};

}  // namespace drel
