#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace drel {

// A thread that does one chore whenever it is asked to, so that a slow disk never holds up a frame.
// All requests that come in while it is busy are met by one more run.
class Worker {
 public:
  explicit Worker(std::function<void()> chore);
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  // Finishes what was asked for.
  ~Worker();

  void request();
  void waitUntilIdle();

 private:
  void run();

  std::function<void()> chore_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool requested_ = false;
  bool busy_ = false;
  bool closing_ = false;
  std::thread thread_{&Worker::run, this};
};

}  // namespace drel
