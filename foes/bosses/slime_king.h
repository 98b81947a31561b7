#pragma once

#include "foes/bosses/ground_boss.h"

namespace drel {

// The slime king oozes from wall to wall and pounces on a hero who comes close. Each phase makes
// him faster, bigger and another colour; in the last he runs through all of them.
class obj_SlimeBoss final : public GroundBoss {
 public:
  obj_SlimeBoss();

 private:
  void create() override;
  void walk() override;
  void startAttack() override;
  void springOff() override;
  void reel() override;
  void die(int comboTenths) override;
  void enterPhase() override;
  void drawBody(Canvas& canvas) override;

  void nextColour();

  double range = 80 * scale;  // within which he pounces
  bool cycle = false;         // his colours have begun to cycle
  std::size_t cindex = 0;
  Timer pauseWalk{this, [] {}};
  Timer hurtTimer{this, [this] { applyAnimation(Animation::walk); }};
  Timer colourTimer{this, [this] { nextColour(); }};
};

}  // namespace drel
