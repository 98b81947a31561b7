#include "runtime/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace drel {
namespace {

using Moment = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

// Time that passes only when the test or the clock says so.
struct PretendTime {
  struct Line {
    Moment now{};
  };

  Moment now() const { return line->now; }
  // A clock that waited by watching the time instead would never see it pass.
  void sleepUntil(Moment moment) { line->now = std::max(line->now, moment); }

  Line* line;
};

double inMilliseconds(std::chrono::nanoseconds time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

// Runs frames that each take as long as `work` says, and gives the moment that each began.
template <class Work>
std::vector<Moment> runFrames(int count, Work work) {
  PretendTime::Line line;
  FrameClock<PretendTime> clock(PretendTime{&line});
  std::vector<Moment> starts;
  for (int frame = 0; frame < count; ++frame) {
    starts.push_back(line.now);
    line.now += work(frame);
    clock.waitForNextFrame();
  }
  return starts;
}

TEST(FramePace, ThirtyFramesASecondAsleepBetweenThemWhateverEachTakes) {
  const std::vector<Moment> starts =
      runFrames(91, [](int frame) { return milliseconds(frame % 3 == 0 ? 30 : 2); });
  EXPECT_NEAR(inMilliseconds(starts[90] - starts[0]), 3000, 1e-3);
  for (std::size_t frame = 1; frame < starts.size(); ++frame) {
    const auto gap = starts[frame] - starts[frame - 1];
    EXPECT_NEAR(inMilliseconds(gap), 1000.0 / 30, 1e-3);
  }
}

TEST(FramePace, AStallIsNotMadeUpWithABurstOfFrames) {
  const std::vector<Moment> starts =
      runFrames(20, [](int frame) { return frame == 5 ? milliseconds(1000) : milliseconds(5); });
  // The frame after the stall starts at once, and those after it keep the usual pace.
  const auto stallEnds = starts[5] + milliseconds(1000);
  EXPECT_EQ(starts[6], stallEnds);
  for (std::size_t frame = 7; frame < starts.size(); ++frame) {
    const auto gap = starts[frame] - starts[frame - 1];
    EXPECT_NEAR(inMilliseconds(gap), 1000.0 / 30, 1e-3);
  }
}

}  // namespace
}  // namespace drel
