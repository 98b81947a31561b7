/*
 * Runs the chore on a thread of its own, steered by flags that callers and thread share under one
 * mutex.
 */
#include "runtime/disk/worker.h"

#include <utility>

namespace drel {

Worker::Worker(std::function<void()> chore) : chore_(std::move(chore)) {}

Worker::~Worker() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Worker::request() {
  {
    const std::lock_guard lock(mutex_);
    requested_ = true;
  }
  changed_.notify_all();
}

void Worker::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !requested_ && !busy_; });
}

void Worker::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return requested_ || closing_; });
    // Cleared before the chore runs, so a request made meanwhile brings another run. On closing, a
    // pending request is still met before the loop returns.
    if (!std::exchange(requested_, false)) return;
    busy_ = true;
    lock.unlock();
    chore_();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace drel
