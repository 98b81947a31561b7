#pragma once

#include <compare>

namespace drel {

inline constexpr int framesPerSecond = 30;

// A length of game time, written `1.5_s` or `8_frames`. It may be fractional; timers cut it.
struct Frames {
  double count = 0;

  constexpr Frames operator+(Frames other) const { return {count + other.count}; }
  constexpr Frames operator-(Frames other) const { return {count - other.count}; }
  constexpr Frames operator*(double factor) const { return {count * factor}; }
  constexpr Frames operator/(double divisor) const { return {count / divisor}; }
  constexpr auto operator<=>(const Frames&) const = default;

  // Cut to whole frames, without losing one to rounding (a third of a second is ten).
  constexpr int whole() const { return static_cast<int>(count + 1e-6); }
};

constexpr Frames seconds(double count) { return {count * framesPerSecond}; }

constexpr Frames operator""_s(long double count) { return seconds(static_cast<double>(count)); }
constexpr Frames operator""_s(unsigned long long count) {
  return seconds(static_cast<double>(count));
}
constexpr Frames operator""_frames(unsigned long long count) {
  return {static_cast<double>(count)};
}

// The change per frame that covers `amount` in `time`.
constexpr double perFrame(double amount, Frames time) { return amount / time.count; }

}  // namespace drel
