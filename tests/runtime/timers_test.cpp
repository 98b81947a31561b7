/*
 * Checks timers and animations by counting ticks. Alarm and Spinner raise their own count in
 * beginStep, which runs before the timer and animationEnd handlers of the same tick, so the first
 * tick is 1 and the recorded numbers say exactly when a handler ran.
 */
#include <limits>

#include "tests/runtime/test_world.h"

namespace drel {
namespace {

// Notes in which ticks its timer went off; it may set the timer again, or hold it, meanwhile.
class Alarm final : public Instance {
 public:
  std::vector<int> rang;
  // This and leftWhenRung start with values that the test does not expect, so a handler that never
  // ran is noticed.
  bool runningWhenRung = true;
  Frames leftWhenRung{-1};
  Frames again{0};  // set again for this long when it goes off
  int holdFor = 0;  // ticks in which its step holds the timer

  Timer timer{this, [this] {
                rang.push_back(ticks_);
                // Both readings come before the timer is set again, or they would show the new
                // time.
                runningWhenRung = timer.running();
                leftWhenRung = timer.left();
                if (again > 0_frames) timer.set(again);
              }};

 private:
  void beginStep() override { ++ticks_; }
  void step() override {
    if (holdFor > 0 && holdFor--) holdTimers();
  }

  int ticks_ = 0;
};

TEST(Timers, CountWholeFramesWithAnyPositiveTimeLastingAtLeastOne) {
  constexpr double never = 0;
  const struct {
    Frames time;
    double firesInTick;
  } cases[] = {
      {1_frames, 1},       {2.7_s / 30, 2},
      {0.2_s / 30, 1},     {1_s / 3, 10},  // 10 frames, even if the division falls a hair short
      {Frames{0.999}, 1},  {0_frames, never},
      {Frames{-3}, never}, {Frames{std::numeric_limits<double>::quiet_NaN()}, never},
  };
  for (const auto& [time, firesInTick] : cases) {
    TestWorld t;
    auto& alarm = t.world.spawn<Alarm>({});
    alarm.timer.set(time);
    EXPECT_EQ(alarm.timer.running(), firesInTick != never) << time.count;
    t.tick(20);
    const std::vector<int> expected =
        firesInTick == never ? std::vector<int>{} : std::vector{static_cast<int>(firesInTick)};
    EXPECT_EQ(alarm.rang, expected) << time.count;
  }
}

TEST(Timers, AVeryLongTimeRunsWithoutGoingOff) {
  TestWorld t;
  auto& alarm = t.world.spawn<Alarm>({});
  // Far more frames than a 32-bit int can count, and held twice on top; the test asks only that
  // over a million are left.
  alarm.timer.set(Frames{1e12});
  alarm.timer.hold();
  alarm.timer.hold();
  t.tick(3);
  EXPECT_TRUE(alarm.timer.running());
  EXPECT_GT(alarm.timer.left(), Frames{1e6});
  EXPECT_EQ(alarm.rang, std::vector<int>{});
}

TEST(Timers, AreOffWhenTheirHandlerRunsAndMaySetThemselvesForAFullTime) {
  TestWorld t;
  auto& alarm = t.world.spawn<Alarm>({});
  alarm.again = 3_frames;
  alarm.timer.set(2_frames);
  t.tick(9);
  EXPECT_FALSE(alarm.runningWhenRung);
  EXPECT_EQ(alarm.leftWhenRung, 0_frames);
  // The first 2 frames are followed by a full 3 each time: 2 + 3 = 5 and 5 + 3 = 8. Set again in
  // tick 8, the timer would ring in tick 11, within the five ticks that follow the cancel.
  EXPECT_EQ(alarm.rang, (std::vector{2, 5, 8}));

  alarm.timer.cancel();
  t.tick(5);
  EXPECT_EQ(alarm.rang, (std::vector{2, 5, 8}));
}

TEST(Timers, HoldingDelaysARunningTimerAndLeavesAStoppedOneOff) {
  TestWorld t;
  auto& held = t.world.spawn<Alarm>({});
  held.timer.set(3_frames);
  held.holdFor = 4;
  auto& stopped = t.world.spawn<Alarm>({});
  stopped.holdFor = 4;
  t.tick(6);
  EXPECT_EQ(held.rang, std::vector<int>{});
  // Each hold makes up for that tick's countdown, so 3 frames are still left after tick 4; ticks 5
  // and 6 bring that to 1, and it rings in tick 7.
  EXPECT_EQ(held.timer.left(), 1_frames);
  t.tick();
  EXPECT_EQ(held.rang, std::vector{7});
  EXPECT_FALSE(stopped.timer.running());
  EXPECT_EQ(stopped.rang, std::vector<int>{});
}

// Counts the ends of its animation.
class Spinner final : public Instance {
 public:
  explicit Spinner(double speed) {
    sprite = &square;
    animationSpeed = speed;
  }
  std::vector<int> ends;

 private:
  void beginStep() override { ++ticks_; }
  void animationEnd() override { ends.push_back(ticks_); }
  int ticks_ = 0;
};

TEST(Animation, EndsOncePerWrapAndNeverAtSpeedZero) {
  // The square has four frames.
  const struct {
    double speed;
    // At speed 1.5 the frame goes 1.5, 3, and then 4.5 wraps to 0.5 in tick 3. At speed -1 it
    // falls from 0 to -1 and wraps to 3 in tick 1.
    std::vector<int> endsInTicks;
    double lastFrame;
  } cases[] = {
      {1, {4, 8, 12}, 0}, {0.5, {8}, 2}, {1.5, {3, 6, 8, 11}, 2}, {-1, {1, 5, 9}, 0}, {0, {}, 0},
  };
  for (const auto& [speed, endsInTicks, lastFrame] : cases) {
    TestWorld t;
    auto& spinner = t.world.spawn<Spinner>({}, speed);
    t.tick(12);
    EXPECT_EQ(spinner.ends, endsInTicks) << speed;
    EXPECT_DOUBLE_EQ(spinner.look.frame, lastFrame) << speed;
  }
}

TEST(Animation, AWrapNeverLeavesTheFramePastTheLast) {
  TestWorld t;
  auto& spinner = t.world.spawn<Spinner>({}, -0.1);
  // Three steps of 0.1 down from 0.3 end a hair below zero in doubles, and adding the four frames
  // to that rounds to exactly 4, one past the last frame.
  spinner.look.frame = 0.3;
  for (int tick = 1; tick <= 4; ++tick) {
    t.tick();
    EXPECT_GE(spinner.look.frame, 0) << tick;
    EXPECT_LT(spinner.look.frame, square.frames) << tick;
  }
  EXPECT_EQ(spinner.ends.size(), 1u);
}

}  // namespace
}  // namespace drel
