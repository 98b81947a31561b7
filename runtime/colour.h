#pragma once

#include <cstdint>

namespace drel {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr bool operator==(const Colour&) const = default;
};

// `from` with the share `amount` (0 to 1) of `to` mixed in.
Colour mix(Colour from, Colour to, double amount);

// Hue, saturation and value each run from 0 to 255.
Colour fromHsv(double hue, double saturation, double value);

namespace colours {
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour darkGrey{64, 64, 64};
inline constexpr Colour silver{192, 192, 192};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour orange{255, 160, 64};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour green{0, 255, 0};
inline constexpr Colour darkGreen{0, 128, 0};
inline constexpr Colour cyan{0, 255, 255};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour magenta{255, 0, 255};
}  // namespace colours

}  // namespace drel
