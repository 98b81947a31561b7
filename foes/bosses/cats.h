#pragma once

#include "foes/fire/enemy_fire.h"

namespace drel {

// One of the cat lady's cats: it drops to the floor and goes after the hero. It is no foe to be
// fought: a touch of his held weapon or of a throwing star is the end of it.
class p_cats : public Hazard {
 public:
  void facePlayer();

  int face = 1;  // 1 is toward -x

 protected:
  // It turns `turnDelay` after finding the hero behind it; never, if that is zero.
  p_cats(const Sprite& picture, double speed, int hurt, Frames turnDelay);

  void step() override;
  void collide() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  virtual void takeHit() { destroy(); }
  virtual void touchHero() { Hazard::collide(); }

  bool burn = true;  // it leaves a flame

 private:
  bool heroBehind() const;
  void turnAround();
  void fall();

  double sp;
  Frames catturntime;
  bool canDust = true;  // it has yet to land
  Timer turnTimer{this, [this] { turnAround(); }};
};

// The walker creeps up on the hero, setting the floor alight as it goes.
class obj_catlady_cat_1 final : public p_cats {
 public:
  obj_catlady_cat_1() : p_cats(spr_cat1_idle_hd, 2 * scale, 1, 0.5_s) {}

 private:
  static constexpr Frames burntime = 18_frames;

  void create() override { flameTimer.set(burntime); }
  void kindle();

  Timer flameTimer{this, [this] { kindle(); }};
};

// The dasher runs straight across, through the hero and out of the room.
class obj_catlady_cat_2 final : public p_cats {
 public:
  obj_catlady_cat_2() : p_cats(spr_cat2_dash_hd, 18 * scale, 2, {}) { multihit = true; }

 private:
  void draw(Canvas& canvas) override;
};

// The sticky cat clings to the hero, curls up, bites once and bursts.
class obj_catlady_cat_3 final : public p_cats {
 public:
  obj_catlady_cat_3() : p_cats(spr_cat3_dash_hd, 10 * scale, 1, 30_frames) {}

 private:
  void step() override;
  void endStep() override;
  void animationEnd() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  void takeHit() override;
  void touchHero() override;

  bool follow() const { return biteTimer.running(); }
  void bite();

  Timer biteTimer{this, [this] { bite(); }};
};

}  // namespace drel
