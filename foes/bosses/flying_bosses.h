#pragma once

#include <array>
#include <span>

#include "foes/bosses/boss.h"
#include "foes/kinds/flying.h"

namespace drel {

// A boss that drops in from above, flies the flyers' cycle and shoots a fan of fireballs that
// widens with each phase. A hit knocks it sideways.
class p_flyingboss : public Boss<p_bads_flying> {
 public:
  // One fireball of a fan, in half-size units.
  struct Shot {
    double below;  // the boss, where it starts
    double sp2;    // how fast it sinks
  };
  struct Fan {
    std::span<const Shot> shots;
    bool backwardToo = false;
  };
  struct Traits {
    const Sprite* flying;
    const Sprite* death;
    Scale size;
    Colour tint;
    double h;
    Frames stun;
    std::array<double, 2> phaseValues;
    std::array<Fan, 3> fans;
  };

  int fbstage = 1;

 protected:
  explicit p_flyingboss(const Traits& traits) : traits_(traits) {}

  // Between white and red.
  virtual bool flickers() const = 0;

 private:
  void create() override;
  void beginStep() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void startAttack() override;
  void reel() override;
  void die(int comboTenths) override;

  void descend();
  void fireFan(const Fan& fan, int direction);
  void endKnockBack();

  const Traits& traits_;
  Timer knockBackTimer{this, [this] { endKnockBack(); }};
};

// The imp: it fires one, three, then five fireballs.
class obj_bossimp final : public p_flyingboss {
 public:
  obj_bossimp();

 private:
  bool flickers() const override { return !canhit; }
};

// The dragon boss: from its second phase on it fires behind itself as well.
class obj_dragon_boss final : public p_flyingboss {
 public:
  obj_dragon_boss();

 private:
  bool flickers() const override { return stunTimer.running(); }
};

}  // namespace drel
