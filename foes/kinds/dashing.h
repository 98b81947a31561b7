#pragma once

#include "foes/foe.h"

namespace drel {

// A foe that walks and dashes in turn, straight through the walls and into the hero's weapon. Its
// standing picture is the dash.
class p_bads_dashing : public p_bads {
 protected:
  void create() override;
  void step() override;
  void collide() override;

  void walk() override;
  void startAttack() override;
  // Its pace: it walks for `walking`, then dashes for `dashing`. Unless the monster times its
  // first dash itself, that dash comes after the kind's own walk of a second and a half.
  void dashEvery(Frames walking, Frames dashing);

  Timer attackTimer{this, [this] { startAttack(); }};

 private:
  void endDash();

  Frames firedelay;
  Frames firetime;
  bool canDust = true;
  Timer dashTimer{this, [this] { endDash(); }};
};

}  // namespace drel
