#pragma once

#include "foes/fire/enemy_fire.h"

namespace drel {

// The ghost boss's shot: it flies level until it meets the hero or has left him far behind.
class vfx_ghost final : public Hazard {
 public:
  // It flies toward +x if `face` is 1.
  explicit vfx_ghost(int face) : face_(face) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  int face_;
};

// The captain's bomb: held for a moment and thrown, it bounces once, lies flashing and bursts into
// a flame. Its own touch staggers the hero but costs him nothing.
class vfx_pirate_bomb final : public Hazard {
 public:
  // It is thrown toward -x if `face` is 1, at `sp` half-size units a frame.
  vfx_pirate_bomb(Instance& thrower, int face, double sp)
      : thrower_(thrower), face_(face), sp_(sp) {}

 private:
  enum class State { held, thrown, bounced, lying };

  void create() override;
  void step() override;
  void endStep() override;
  void animationEnd() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  bool flying() const { return state_ == State::thrown || state_ == State::bounced; }
  void launch(State next, double upward);
  void hitFloor();

  Ref<Instance> thrower_;
  int face_;
  double sp_;
  State state_ = State::held;
  bool burn = true;  // it leaves a flame
  Timer fuse{this, [this] { destroy(); }};
};

// The white ninja's star: it spins on through the hero until it strikes the floor.
class vfx_stars_bad final : public Hazard {
 public:
  // It flies toward +x if `face` is 1, and drops by `sp2` half-size units a frame.
  vfx_stars_bad(int face, double sp2) : course_(scaled(24 * face, sp2)) {}

 private:
  void create() override;
  void step() override;
  void endStep() override;

  Vec2 course_;
};

}  // namespace drel
