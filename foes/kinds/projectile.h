#pragma once

#include "foes/foe.h"

namespace drel {

// A monster's shot: it flies straight for a while, and can be struck down like any foe.
class p_bads_projectile : public p_bads {
 public:
  bool is_projectile() const override { return true; }

 protected:
  p_bads_projectile(const Sprite& flight, Frames lifetime) : flight_(flight), range(lifetime) {}

  void create() override;
  void step() override;
  void collide() override;
  void animationEnd() override;
  void draw(Canvas& canvas) override;

  void takeHit() override;

 private:
  const Sprite& flight_;
  Frames range;
};

}  // namespace drel
