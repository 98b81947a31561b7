#pragma once

#include <string_view>

#include "runtime/canvas.h"

namespace drel {

struct TextStyle {
  Colour shadow = colours::black;
  Colour colour = colours::white;
  double size = 1;
  double alpha = 1;
  Align align = Align::centre;
};

// Writes a text over its shadow, centred vertically on `at`.
void draw_text_drop(Canvas& canvas, Vec2 at, std::string_view text, const TextStyle& style);
// The same, shrunk if it would be wider than `maxWidth`.
void draw_text_drop_auto(Canvas& canvas, Vec2 at, std::string_view text, TextStyle style,
                         double maxWidth);
// The same, centred, kept between the x positions `left` and `right`: on `at` where it fits there,
// moved no further than it must be where it does not, and shrunk only if the room is too narrow.
void draw_text_drop_between(Canvas& canvas, Vec2 at, std::string_view text, TextStyle style,
                            double left, double right);

}  // namespace drel
