#pragma once

#include "foes/foe.h"

namespace drel {

// A young dragon. It drops in from above, then walks, breathes a fireball and hops, over and over.
// It takes several hits, and leaps away from each. Its hurt picture is the breath.
class m_baby_dragon final : public p_bads {
  void create() override;
  void beginStep() override;
  void step() override;
  void animationEnd() override;
  void draw(Canvas& canvas) override;

  bool blocked(double step) const override { return wallAhead(step); }
  void startAttack() override { applyAnimation(Animation::hit); }
  void reel() override;
  // Its own loot, even as a boss's minion.
  void dropLoot() override { handOver(drops); }
  void recover() override { canhit = true; }

  void breatheFire();
  void leap(Vec2 launch);
  void touchDown();

  bool inair = false;
  Timer attackTimer{this, [this] { startAttack(); }};
};

}  // namespace drel
