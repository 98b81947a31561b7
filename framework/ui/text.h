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

}  // namespace drel
