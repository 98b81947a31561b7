#pragma once

#include "stage/actor.h"

namespace drel {

class p_bads;

// Something that a hero has sent flying: it hurts the foes that it touches, and ends outside the
// view.
class Spell : public Actor {
 protected:
  Spell(const Sprite& picture, double strength, std::optional<Colour> sparks = {});

  void collide() override;
  void endStep() override;
  void draw(Canvas& canvas) override;

  // After each touch of a foe, whether or not it could be hurt.
  virtual void touched(p_bads& /*foe*/, bool /*hurt*/) {}

 private:
  double damage;
  std::optional<Colour> sparks_;
};

// A spell that flies straight, and hangs still while the game is paused.
class StraightSpell : public Spell {
 protected:
  StraightSpell(const Sprite& picture, Colour sparks, Vec2 flight, double size);
  void step() override;

 private:
  Vec2 flight_;
};

// Hurts one foe, or bursts into a flame on the floor. `sp2` is how fast it sinks.
class vfx_fireball final : public StraightSpell {
 public:
  explicit vfx_fireball(int face, double sp2 = 0, double size = 1)
      : StraightSpell(spr_fireball, colours::red, scaled(16 * face, sp2), size) {}

 private:
  void touched(p_bads& foe, bool hurt) override;
  void endStep() override;
};

// The flame that a fireball leaves.
class vfx_burning final : public Spell {
 public:
  vfx_burning() : Spell(spr_burning, 1) {}

 private:
  void create() override;
  void step() override { fallUnlessWithin(1); }
  void endStep() override {}
  void destroyed() override;

  Timer life{this, [this] { destroy(); }};
};

// A ray that passes through every foe.
class vfx_beams final : public StraightSpell {
 public:
  vfx_beams(int face, double sp2)
      : StraightSpell(spr_beam, colours::yellow, scaled(24 * face, sp2), 1.25) {}

 private:
  void endStep() override;
};

// A shard that passes through every foe, climbing at an angle in degrees.
class vfx_icebolt final : public Spell {
 public:
  vfx_icebolt(int face, double climb);

 private:
  void step() override;
};

// Sweeps along the floor: through everything for a second, then as far as the next foe.
class vfx_tornado final : public Spell {
 public:
  explicit vfx_tornado(int face);

 private:
  void create() override;
  void touched(p_bads& foe, bool hurt) override;

  bool lastHurtAShot_ = false;
  Timer multihit{this, [] {}};
};

}  // namespace drel
