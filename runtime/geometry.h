#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drel {

// A point or a displacement; y grows downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  double length() const { return std::hypot(x, y); }

  // The same direction at another length. No displacement stays none.
  Vec2 withLength(double wanted) const {
    return *this == Vec2{} ? *this : *this * (wanted / length());
  }
};

// A displacement by its length and its direction in degrees: 0 is right, 90 is up.
inline Vec2 polar(double length, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {length * std::cos(radians), -length * std::sin(radians)};
}

// A size factor across and down; a negative factor mirrors.
struct Scale {
  constexpr Scale(double both = 1) : x(both), y(both) {}
  constexpr Scale(double across, double down) : x(across), y(down) {}

  constexpr Scale operator*(Scale other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 of(Vec2 vector) const { return {vector.x * x, vector.y * y}; }
  constexpr bool operator==(const Scale&) const = default;

  double x;
  double y;
};

// An upright rectangle.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box from(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }

  constexpr bool operator==(const Box&) const = default;

  constexpr Vec2 size() const { return {right - left, bottom - top}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Box movedBy(Vec2 by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }
  constexpr Box scaledBy(Scale by) const {
    return {(by.x < 0 ? right : left) * by.x, (by.y < 0 ? bottom : top) * by.y,
            (by.x < 0 ? left : right) * by.x, (by.y < 0 ? top : bottom) * by.y};
  }
  constexpr bool contains(Vec2 point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  // Boxes overlap where they share some area. Those that only share an edge, give or take
  // rounding, do not; nor does a box with no area, such as the mask of a shapeless instance.
  constexpr bool overlaps(const Box& other) const {
    constexpr double rounding = 1e-6;
    return std::min(right, other.right) - std::max(left, other.left) > rounding &&
           std::min(bottom, other.bottom) - std::max(top, other.top) > rounding;
  }

  // The gap between two boxes; 0 when they touch or overlap.
  double distanceTo(const Box& other) const {
    return std::hypot(std::fmax(0, std::fmax(other.left - right, left - other.right)),
                      std::fmax(0, std::fmax(other.top - bottom, top - other.bottom)));
  }
};

}  // namespace drel
