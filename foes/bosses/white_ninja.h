#pragma once

#include "foes/bosses/ground_boss.h"

namespace drel {

// The white ninja never walks: he leaps at the hero and throws volleys of stars. Every second hit
// leaves a log in his place, and his ninjas fight until he reappears somewhere else. His standing
// picture is the leap, his walking picture the throw, and his hurt picture the log.
class obj_white_ninja final : public GroundBoss {
 public:
  obj_white_ninja();

 private:
  void create() override;
  void animationEnd() override;

  void touchDown() override;
  void stand() override {}
  void startAttack() override;
  void reel() override;
  void recover() override;
  void drawBody(Canvas& canvas) override { Actor::draw(canvas); }

  bool isLog() const { return animation == Animation::hit; }
  void throwVolley();
  void summonMinions();
  void reappear();

  bool shouldlog = false;  // the next hit makes a log
  Timer throwTimer{this, [this] { applyAnimation(Animation::walk); }};
  Timer guardTimer{this, [this] { canhit = true; }};
};

}  // namespace drel
