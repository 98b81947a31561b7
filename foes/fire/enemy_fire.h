#pragma once

#include "stage/actor.h"

namespace drel {

// Something of the foes' that hurts the hero by its touch, and that he cannot strike.
class Hazard : public Actor {
 protected:
  void collide() override;

  int damage = 1;
  bool multihit = false;  // it outlasts its touch
};

// A flame that burns on the floor for a second. It does nothing to the dragon.
class vfx_burning_bad final : public Hazard {
  void create() override;
  void step() override { fallUnlessWithin(1); }
  void collide() override;
  void destroyed() override;

  Timer life{this, [this] { destroy(); }};
};

// A fireball that flies level or at a slant, and bursts into a flame on the floor.
class vfx_fireball_bad final : public Hazard {
 public:
  // It flies toward +x if `face` is 1, and drops by `sp2` half-size units a frame.
  explicit vfx_fireball_bad(int face, double sp2 = 0) : course_(scaled(12 * face, sp2)) {}

 private:
  void create() override;
  void step() override;
  void endStep() override;
  void draw(Canvas& canvas) override;

  Vec2 course_;
};

// A skeleton's bomb: it is lobbed, lies flashing for a second, and bursts into a flame.
class vfx_skel_bomb final : public Hazard {
 public:
  // It is thrown toward -x if `face` is 1.
  explicit vfx_skel_bomb(int face) : face_(face) {}

 private:
  void create() override;
  void endStep() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  bool landed() const { return fuse.running(); }
  void comeToRest();

  int face_;
  bool burn = true;  // it leaves a flame
  Timer fuse{this, [this] { destroy(); }};
};

}  // namespace drel
