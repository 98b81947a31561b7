#pragma once

#include "framework/layout.h"
#include "framework/ui/text.h"

namespace drel {

// A window's title on its ribbon.
inline void drawTitleBar(Canvas& canvas, const Sprite& bar, Vec2 at, std::string_view title) {
  canvas.draw(bar, at, {.scale = 2 * scale});
  draw_text_drop_auto(canvas, at, title, {.shadow = colours::darkGrey, .size = 2}, 380 * scale);
}

}  // namespace drel
