#pragma once

#include <filesystem>
#include <mutex>

#include "runtime/disk/worker.h"
#include "runtime/platform.h"

namespace drel {

// The analytics service: a file with one line of JSON for each event, which never leaves the
// machine. When the file is full, its older half goes.
class AnalyticsLog {
 public:
  static constexpr std::size_t usualCapacity = 512 << 10;  // bytes

  explicit AnalyticsLog(std::filesystem::path file, std::size_t capacity = usualCapacity)
      : file_(std::move(file)), capacity_(capacity) {}

  void record(const AnalyticsEvent& event);

 private:
  void writeWaitingLines();

  std::filesystem::path file_;
  std::size_t capacity_;
  std::mutex mutex_;
  std::string waiting_;
  Worker worker_{[this] { writeWaitingLines(); }};
};

}  // namespace drel
