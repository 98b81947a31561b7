#pragma once

#include "framework/object.h"

namespace drel {

// Fills all that the canvas shows with `spr_black` or `spr_white`.
void coverView(Canvas& canvas, const Sprite& fill, double alpha);

// A white flash over the whole screen.
class vfx_room_flash final : public Object {
  void create() override;
  void drawScreen(Canvas& canvas) override;

  double f_start = 0;
  double f_incrament = 0.0999;
};

// Dims the room behind a window, to one step short of `f_dest`.
class vfx_screenfade final : public Object {
 public:
  explicit vfx_screenfade(double target = 1, double stepSize = 0.05)
      : f_dest(target), f_incrament(stepSize) {}

  void fadeOut() { f_incrament = -std::abs(f_incrament); }

 private:
  void create() override { depth = depths::dimmer; }
  void draw(Canvas& canvas) override;

  double f_start = 0;
  double f_dest;
  double f_incrament;
};

}  // namespace drel
