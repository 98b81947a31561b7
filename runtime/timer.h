#pragma once

#include <functional>
#include <limits>

#include "runtime/frames.h"

namespace drel {

class Instance;

// A countdown that belongs to an instance, declared as its member:
//   Timer stun{this, [this] { recover(); }};
// It counts whole frames and is off by the time that its handler runs.
class Timer {
 public:
  Timer(Instance* owner, std::function<void()> handler);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // A positive time lasts at least one frame; any other switches the timer off.
  void set(Frames time) {
    if (!(time.count > 0)) {  // not a number is no time either
      left_ = off;
    } else {
      left_ = time.count < 1 ? 1 : time.count < longest ? time.whole() : longest;
    }
  }
  void cancel() { left_ = off; }
  // Gives a running timer this frame back.
  void hold() {
    if (running() && left_ < longest) ++left_;
  }

  bool running() const { return left_ != off; }
  Frames left() const { return {running() ? static_cast<double>(left_) : 0}; }

 private:
  friend class Instance;
  static constexpr int off = -1;
  static constexpr int longest = std::numeric_limits<int>::max();

  int left_ = off;
  std::function<void()> handler_;
};

}  // namespace drel
