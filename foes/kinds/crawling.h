#pragma once

#include "foes/foe.h"

namespace drel {

// A foe that crawls along the floor and stops now and then to fire its sting.
class p_bads_crawling : public p_bads {
 public:
  // Keeps it entering for good: it walks straight on and never stings.
  void passThrough() { entryTimer.cancel(); }

 protected:
  explicit p_bads_crawling(double pull = usualGravity) : pull_(pull) {}

  void create() override;
  void step() override;
  void collide() override;

  void walk() override;
  void startAttack() override;
  virtual void fireSting() = 0;

  bool inair = true;  // it has yet to touch the floor

 private:
  // The kind's own pace times only the first try; after it, each crawler stings at its own.
  static constexpr Frames firstAttack = 1_s;
  static constexpr Frames firedelay = 2_s;

  double pull_;
  Timer stingTimer{this, [this] { fireSting(); }};
  Timer walkOnTimer{this, [this] { applyAnimation(Animation::walk); }};
  Timer attackTimer{this, [this] { startAttack(); }};
};

}  // namespace drel
