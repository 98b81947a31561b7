#pragma once

#include "foes/loot/loot.h"

namespace drel {

// The chest that falls when a boss dies. The hero's touch opens it, and it sprays its treasure.
class obj_bosschest final : public p_loot {
 public:
  bool isClosed = true;

 private:
  void create() override;
  void step() override;
  void collide() override;
  void endStep() override;
  void animationEnd() override;
  void draw(Canvas& canvas) override;

  bool inArena() const { return game().gamemode == Mode::slayer; }
  void startSpray();
  void sprayDrop();

  int lootCount = 0;
  bool canDust = true;
  bool fadeOut = false;
  Ref<Instance> front_;
  Timer sprayTimer{this, [this] { sprayDrop(); }};
};

}  // namespace drel
