#include "app/frame_log.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "runtime/frames.h"

namespace drel {
namespace {

long nanosecondsSinceEpoch() {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count());
}

// The peak and present resident memory, in kilobytes, as the system counts them.
void writeMemory(std::FILE* file) {
  std::ifstream status("/proc/self/status");
  long peak = 0;
  long now = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) peak = std::atol(line.c_str() + 6);
    if (line.starts_with("VmRSS:")) now = std::atol(line.c_str() + 6);
  }
  std::fprintf(file, "memory %ld %ld\n", peak, now);
}

}  // namespace

FrameLog::FrameLog() {
  const char* name = std::getenv("DREL_FRAME_LOG");
  if (!name || !*name) return;
  file_.reset(std::fopen(name, "w"));
  if (file_) std::fprintf(file_.get(), "start %ld\n", nanosecondsSinceEpoch());
}

void FrameLog::endFrame(int room) {
  if (!file_) return;
  const auto took = std::chrono::steady_clock::now() - started_;
  const long micros =
      static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count());
  // The wall clock lets the measuring tool set the first frame against the process's launch.
  std::fprintf(file_.get(), "frame %ld %ld %d\n", nanosecondsSinceEpoch(), micros, room);
  // Once a second of game time, which also keeps what a killed program leaves readable.
  if (++frames_ % framesPerSecond == 1) {
    writeMemory(file_.get());
    std::fflush(file_.get());
  }
}

}  // namespace drel
