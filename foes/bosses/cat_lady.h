#pragma once

#include "foes/bosses/ground_boss.h"

namespace drel {

// The cat lady dashes from wall to wall and stops to throw a cat, each kind in turn. A hit sends
// her flying at the hero and brings dashing cats; walking ones come in pairs by themselves.
class obj_catlady final : public RunningBoss {
 public:
  obj_catlady();

 private:
  void create() override;
  void animationEnd() override;

  void die(int comboTenths) override;
  void touchDown() override;
  void startAttack() override;
  void reel() override;
  Vec2 shadowPlace() const override { return {position.x + 6 * scale * face, shadowy}; }
  void drawBody(Canvas& canvas) override;

  void endThrow();
  void releaseWalkerPair();
  void releaseDasherCat();
  // `side` is -1 for the left edge of the view, 1 for the right.
  template <class Cat>
  void conjure(int side);
  template <class Cat>
  void makeCat(Vec2 at);

  int cattype = 1;   // the next to be thrown
  int make = 0;      // dashers still to come
  int makefire = 1;  // pairs of walkers still to come
  Timer dasherTimer{this, [this] { releaseDasherCat(); }};
  Timer pairTimer{this, [this] { releaseWalkerPair(); }};
};

}  // namespace drel
