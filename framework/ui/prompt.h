#pragma once

#include <string_view>

#include "framework/assets.h"
#include "runtime/canvas.h"

namespace drel {

// A place on the bottom line, where a gamepad button's glyph says what the button does.
struct Prompt {
  const Sprite* glyph;
  Vec2 at;  // of the glyph, in the view
  double textGap;
  double maxWidth;
};

namespace prompts {
inline constexpr Prompt menuA{&spr_gs_a, {70, 1475}, 70, 540};
inline constexpr Prompt menuB{&spr_gs_b, {750, 1475}, 70, 560};
inline constexpr Prompt menuStart{&spr_gs_start, {1550, 1475}, 100, 370};
inline constexpr Prompt stageA{&spr_gs_a, {70, 1435}, 70, 540};
inline constexpr Prompt stageB{&spr_gs_b, {750, 1435}, 70, 510};
inline constexpr Prompt stageX{&spr_gs_x, {1400, 1435}, 70, 550};
}  // namespace prompts

void drawPrompt(Canvas& canvas, const Prompt& prompt, std::string_view text,
                Colour colour = colours::white);

}  // namespace drel
