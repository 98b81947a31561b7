#pragma once

#include "framework/object.h"

namespace drel {

// The curtain that falls across the screen and changes the room while it covers it.
class vfx_trans final : public Object {
 public:
  bool done = false;  // the room has been changed

 private:
  void create() override;
  void step() override;
  void draw(Canvas& /*canvas*/) override {}
  void drawScreen(Canvas& canvas) override { Object::draw(canvas); }
  void fall();

  Timer standstill{this, [this] { fall(); }};
};

}  // namespace drel
