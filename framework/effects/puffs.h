#pragma once

#include "framework/object.h"

namespace drel {

// An animation that plays once, at half speed, and is gone.
class Puff : public Object {
 protected:
  explicit Puff(const Sprite& animation, Colour tint = colours::white) {
    sprite = &animation;
    look = {.scale = 2 * scale, .tint = tint};
    animationSpeed = 0.5;
    depth = depths::effect;
  }
  void animationEnd() override { destroy(); }
};

// The dust of a landing.
class vfx_dust_land final : public Puff {
 public:
  explicit vfx_dust_land(bool mirrored = false) : Puff(spr_dust_land) {
    if (mirrored) mirror();
  }
};

// The dust in which something appears or vanishes by magic.
class vfx_bluedust final : public Puff {
 public:
  vfx_bluedust() : Puff(spr_dust_land, colours::blue) {}
};

// The dust of something thrown at the floor.
class vfx_dustexplode final : public Puff {
 public:
  vfx_dustexplode() : Puff(spr_dust_explode) {}
};

// A cloud with a pop.
class vfx_npc_poof final : public Puff {
 public:
  vfx_npc_poof() : Puff(spr_poof) {}

 private:
  void create() override { fxPlay(snd_poof); }
};

// The burst around a hero who has gained a level.
class vfx_level_up final : public Puff {
 public:
  explicit vfx_level_up(Ref<Instance> hero) : Puff(spr_level_up), hero_(hero) {}

 private:
  void step() override {
    if (hero_) position = hero_->position;
  }

  Ref<Instance> hero_;
};

// The spirit that rises from a fallen hero and fades.
class vfx_hero_spirit final : public Object {
  void create() override {
    sprite = &spr_hero_spirit;
    look.scale = scale;
    animationSpeed = 0.2;
    velocity = scaled(0, -5);
    depth = depths::fallenHero - 1;
  }
  void step() override {
    if (animationSpeed == 0) look.alpha -= 0.0333;
    if (look.alpha < 0) destroy();
  }
  void animationEnd() override { stopOnFrame(2); }
};

}  // namespace drel
