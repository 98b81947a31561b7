#pragma once

#include "framework/object.h"

namespace drel {

class p_player;

// The hearts and the combo meter in the screen's corner. The meter is what sets the game's `combo`.
class Vitals final : public Object {
  void drawScreen(Canvas& canvas) override;
  void drawMeter(Canvas& canvas, int KoCount);
  void drawHearts(Canvas& canvas, const p_player& hero) const;

  void stepColourCycle();

  // At the top level the bar runs through the colours of the others, one step every few frames.
  Colour bar_color = colours::green;
  int cc_index = 0;
  bool cyc_color = false;
  Timer colourStep{this, [this] { stepColourCycle(); }};
};

}  // namespace drel
