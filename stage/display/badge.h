#pragma once

#include "stage/input/pad_buttons.h"

namespace drel {

// The medal that lights up while a level-up waits, and opens the merchant's shop.
class btn_lvlup final : public p_gamepad_button {
 public:
  btn_lvlup() : p_gamepad_button(spr_logo_badge, spr_logo_badge) {}

  bool isLVL() const { return game().showLVLup; }
  void openShop();

 private:
  void create() override;
  void readKeys() override;
  void mouseRelease() override { openShop(); }
  void step() override;
  void draw(Canvas& canvas) override;

  void startSpin();

  double sn = 0;  // how much it has swollen
  double snd = 0.01;
  bool do_spin = false;
  Timer spinTimer{this, [this] { startSpin(); }};
};

}  // namespace drel
