#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "runtime/colour.h"
#include "runtime/frames.h"
#include "runtime/geometry.h"

namespace drel {

// Random numbers (SplitMix64). Unlike the standard distributions they are the same for one seed
// under every compiler, so a seeded run can be replayed anywhere.
class Random {
 public:
  void seed(std::uint64_t value) { state_ = value; }

  // A real number from `low` up to, but not including, `high`.
  double real(double low = 0, double high = 1) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
  }

  // A whole number, both ends included, whichever of them is given first.
  int between(int low, int high) {
    if (high < low) std::swap(low, high);
    return static_cast<int>(std::floor(real(low, high + 1.0)));
  }
  double between(double low, double high) {
    return between(static_cast<int>(std::lround(low)), static_cast<int>(std::lround(high)));
  }
  Frames between(Frames low, Frames high) { return {between(low.count, high.count)}; }

  bool evenOdds() { return between(0, 1) == 1; }
  int sign() { return evenOdds() ? 1 : -1; }
  Colour mixOf(Colour from, Colour to) { return mix(from, to, real()); }

  // A point at most `reach` from `centre` on each axis.
  Vec2 around(Vec2 centre, Vec2 reach) {
    return centre + Vec2{real(-reach.x, reach.x), real(-reach.y, reach.y)};
  }

  template <class Values>
  auto choose(const Values& values) {
    return values[between(0, static_cast<int>(std::size(values)) - 1)];
  }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_ = 0;
};

}  // namespace drel
