#include "runtime/frame_clock.h"

#include <gtest/gtest.h>

namespace drel {
namespace {

using std::chrono::milliseconds;
using Moment = std::chrono::steady_clock::time_point;

// A clock that the test moves on by hand; sleeping moves it on to the moment of waking.
struct HandClock {
  struct Dial {
    Moment now{};
    std::vector<Moment> wakings;
  };

  Moment now() const { return dial->now; }
  void sleepUntil(Moment moment) const {
    dial->now = std::max(dial->now, moment);
    dial->wakings.push_back(dial->now);
  }

  Dial* dial;
};

using Clock = FrameClock<HandClock>;

TEST(FrameClock, SleepsToThirtyFramesASecondAndLosesAStallInsteadOfCatchingUp) {
  HandClock::Dial dial;
  Clock clock(HandClock{&dial});
  const Moment start = dial.now;

  // Frames that take a third of their time.
  for (int frame = 1; frame <= 30; ++frame) {
    dial.now += Clock::period / 3;
    clock.waitForNextFrame();
    EXPECT_EQ(dial.now - start, Clock::period * frame);
  }
  EXPECT_LT(std::chrono::abs(dial.now - start - std::chrono::seconds(1)), milliseconds(1));

  // A stall of half a second: the next frame starts at once, and the ones after it keep their
  // pace from there, with no burst of frames to make up for the time lost.
  dial.now += milliseconds(500);
  const Moment afterStall = dial.now;
  clock.waitForNextFrame();
  EXPECT_EQ(dial.now, afterStall);
  for (int frame = 1; frame <= 5; ++frame) {
    clock.waitForNextFrame();
    EXPECT_EQ(dial.now - afterStall, Clock::period * frame);
  }

  // A frame a little late only starts the next one late; it is not made up either.
  dial.now += Clock::period + milliseconds(5);
  const Moment late = dial.now;
  clock.waitForNextFrame();
  clock.waitForNextFrame();
  EXPECT_EQ(dial.now - late, Clock::period);
}

}  // namespace
}  // namespace drel
