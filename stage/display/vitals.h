#pragma once

#include "framework/object.h"

namespace drel {

class p_player;

// The hearts and the combo meter in the screen's corner. The meter is what sets the game's `combo`.
class Vitals final : public Object {
  void drawScreen(Canvas& canvas) override;
  void drawMeter(Canvas& canvas, int KoCount);
  void drawHearts(Canvas& canvas, const p_player& hero) const;

  int framesAtTop_ = 0;
};

}  // namespace drel
