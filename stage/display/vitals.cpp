/*
 * Draws the combo meter and the hearts while the hero is visible and not dying. Drawing the meter
 * also works out the combo level from the director's kill count and stores it in the game, so the
 * stored level stands still while the meter is hidden.
 */
#include "stage/display/vitals.h"

#include <algorithm>
#include <array>

#include "framework/ui/text.h"
#include "stage/director.h"
#include "stage/player.h"

namespace drel {
namespace {

constexpr int killsPerLevel = 10;
// The bar's colour at each level; at the top it runs through them all.
constexpr std::array bandColours{colours::green, colours::yellow, colours::cyan, colours::magenta};
constexpr int topLevel = bandColours.size();
constexpr Frames colourStepTime = 3_frames;

}  // namespace

void Vitals::drawScreen(Canvas& canvas) {
  const auto* hero = find<p_player>();
  if (!hero || !hero->visible || hero->isPlayingDeath) return;
  drawMeter(canvas, find<p_mobboss>()->KoCount);
  drawHearts(canvas, *hero);
}

void Vitals::drawMeter(Canvas& canvas, int KoCount) {
  // With 10 kills a level, 25 kills give level 2, and 40 or more give the top level, 4.
  const int level = game().combo = std::min(KoCount / killsPerLevel, topLevel);
  if (level == 0 && cyc_color) {
    cyc_color = false;
    colourStep.cancel();
  } else if (level == topLevel && !cyc_color) {
    // The flag lets the timer be armed once on reaching the top, not anew each frame.
    cyc_color = true;
    cc_index = 0;
    colourStep.set(colourStepTime);
  }

  constexpr Vec2 middle{132, 62};
  constexpr Scale stretch{7.7, 1};
  if (level == 0) {
    canvas.draw(spr_black, middle, {.scale = stretch, .alpha = 0.5});
  } else if (level < topLevel) {
    canvas.draw(spr_white, middle,
                {.scale = stretch, .tint = bandColours[level - 1], .alpha = 0.6});
  }
  // At 25 kills the bar is half full, 125 of 250 wide, in cyan over the yellow of the level
  // already won. At the top it stays full.
  const int filled = level == topLevel ? killsPerLevel : KoCount % killsPerLevel;
  canvas.fill(Box::from({7, 50}, {250.0 * filled / killsPerLevel, 28}),
              level == topLevel ? bar_color : bandColours[level]);
  canvas.draw(spr_meter_frame, {4, 44});
  draw_text_drop(canvas, {200, 64}, "x" + std::to_string(level),
                 {.shadow = colours::darkGrey, .align = Align::left});
}

void Vitals::stepColourCycle() {
  bar_color = bandColours[cc_index];
  // Wraps round: 0, 1, 2, 3, then 0 again.
  cc_index = (cc_index + 1) % topLevel;
  colourStep.set(colourStepTime);
}

void Vitals::drawHearts(Canvas& canvas, const p_player& hero) const {
  const Sprite& full = hero.invuln ? spr_heart_full_gold : spr_heart_full;
  const Sprite& half = hero.invuln ? spr_heart_half_gold : spr_heart_half;
  // A heart stands for 2 health, and an odd maximum rounds up. With health 3 of 5, `left` is 3, 1
  // and -1: full, half and empty.
  for (int heart = 0; 2 * heart < hero.maxhealth; ++heart) {
    const int left = game().health - 2 * heart;
    canvas.draw(left >= 2   ? full
                : left == 1 ? half
                            : spr_heart_none,
                {32.0 + 32 * heart, 24}, {.angle = hero.look.angle, .alpha = hero.look.alpha});
  }
}

}  // namespace drel
