/*
 * Computes colours in floating point, then clamps and rounds each channel to a whole number from 0
 * to 255.
 */
#include "runtime/colour.h"

#include <algorithm>
#include <cmath>

namespace drel {
namespace {

std::uint8_t toChannel(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

Colour mix(Colour from, Colour to, double amount) {
  const auto blend = [amount](double a, double b) { return toChannel(a + (b - a) * amount); };
  return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue)};
}

Colour fromHsv(double hue, double saturation, double value) {
  const auto channel = [&](double offset) {
    // Hue 85 at full saturation and value puts red at sector 1, green at 5 and blue at 3; dips of
    // 1, 0 and 1 leave pure green.
    const double sector = std::fmod(offset + hue / 255 * 6, 6);
    const double dip = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
    return toChannel(value * (1 - dip * saturation / 255));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace drel
