#pragma once

#include <functional>
#include <utility>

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
  void set(Frames time) { left_ = time.count <= 0 ? off : time.count < 1 ? 1 : time.whole(); }
  void cancel() { left_ = off; }
  // Gives a running timer this frame back.
  void hold() { left_ += running() ? 1 : 0; }

  bool running() const { return left_ != off; }
  Frames left() const { return {running() ? static_cast<double>(left_) : 0}; }

 private:
  friend class Instance;
  static constexpr int off = -1;

  int left_ = off;
  std::function<void()> handler_;
};

}  // namespace drel
