/*
 * Crops and shrinks images, and recolours their transparent pixels. visiblePart() finds an area
 * that cut() can then take out. halved() weighs colours by alpha itself, while bleed() changes the
 * image in place and leaves every alpha as it was.
 */
#include "runtime/bitmap.h"

#include <algorithm>
#include <utility>

namespace drel {
namespace {

using Pixel = Bitmap::Pixel;

// Each colour counts by how much of it shows.
Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  const int alpha = a.alpha + b.alpha + c.alpha + d.alpha;
  // With nothing visible there is no weight to divide by, so the first pixel stands for all four.
  if (alpha == 0 || (a == b && a == c && a == d)) return a;
  const auto mean = [&](std::uint8_t Pixel::*channel) {
    const int sum =
        a.*channel * a.alpha + b.*channel * b.alpha + c.*channel * c.alpha + d.*channel * d.alpha;
    return static_cast<std::uint8_t>(sum / alpha);
  };
  // One pixel of alpha 255 and blue 200 beside three transparent ones gives blue 200 and alpha
  // (255 + 2) / 4 = 64: fainter, but not darker.
  return {mean(&Pixel::blue), mean(&Pixel::green), mean(&Pixel::red),
          static_cast<std::uint8_t>((alpha + 2) / 4)};
}

}  // namespace

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 255; });
}

Bitmap::Area Bitmap::visiblePart(const Area& within, int margin) const {
  const int rightEdge = within.left + within.width;
  const int bottomEdge = within.top + within.height;
  // The bounds start inside out, so the first row with a visible pixel sets them all, and an area
  // without one leaves left >= right.
  int left = rightEdge, top = bottomEdge, right = within.left, bottom = within.top;
  for (int y = within.top; y < bottomEdge; ++y) {
    int first = within.left, end = rightEdge;
    while (first < end && at(first, y).alpha == 0) ++first;
    while (first < end && at(end - 1, y).alpha == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (left >= right) return {within.left, within.top, 0, 0};
  left = std::max(within.left, left - margin);
  top = std::max(within.top, top - margin);
  return {left, top, std::min(rightEdge, right + margin) - left,
          std::min(bottomEdge, bottom + margin) - top};
}

Bitmap Bitmap::cut(const Area& area) && {
  if (area.left == 0 && area.top == 0 && area.width == width_ && area.height == height_) {
    return std::move(*this);
  }
  return std::as_const(*this).cut(area);
}

Bitmap Bitmap::cut(const Area& area) const& {
  Bitmap part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(&at(area.left, area.top + y), area.width, &part.at(0, y));
  }
  return part;
}

Bitmap Bitmap::halved() const {
  // Odd sizes round up: a width of 5 gives 3, and the last block reads column 4 twice.
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    const int top = 2 * y, bottom = std::min(top + 1, height_ - 1);
    for (int x = 0; x < half.width_; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width_ - 1);
      half.at(x, y) = average(at(left, top), at(right, top), at(left, bottom), at(right, bottom));
    }
  }
  return half;
}

void Bitmap::bleed() {
  // The alpha stays 0, so a pixel that was lent a colour cannot lend it on.
  const auto lend = [](Pixel from, Pixel& to) {
    if (from.alpha != 0 && to.alpha == 0) to = {from.blue, from.green, from.red, 0};
  };
  const auto share = [&](Pixel& one, Pixel& other) {
    lend(one, other);
    lend(other, one);
  };
  // Scaling reads blocks of two by two, so it is enough to share colours within each such block.
  for (int top = 0; top < height_; ++top) {
    const int bottom = std::min(top + 1, height_ - 1);
    for (int left = 0; left < width_; ++left) {
      const int right = std::min(left + 1, width_ - 1);
      Pixel &a = at(left, top), &b = at(right, top), &c = at(left, bottom), &d = at(right, bottom);
      if (a.alpha == b.alpha && a.alpha == c.alpha && a.alpha == d.alpha) continue;
      // Sides come after diagonals, so that their colour wins within the block. The pairs b-d and
      // c-d are left to the blocks one step right and one step down, where they are a-c and a-b.
      share(a, d);
      share(b, c);
      share(a, b);
      share(a, c);
    }
  }
}

}  // namespace drel
