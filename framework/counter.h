#pragma once

namespace drel {

// Gold, keys, points or experience: a count that stops at zero and at its most instead of wrapping.
class Counter {
 public:
  static constexpr int most = 999'999'999;

  constexpr Counter(long long value = 0)
      : value_(static_cast<int>(value < 0      ? 0
                                : value > most ? most
                                               : value)) {}
  constexpr operator int() const { return value_; }

  constexpr Counter& operator+=(long long amount) { return *this = value_ + amount; }
  constexpr Counter& operator-=(long long amount) { return *this = value_ - amount; }

 private:
  int value_;
};

}  // namespace drel
