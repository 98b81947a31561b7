#pragma once

#include "foes/kinds/dashing.h"

namespace drel {

// A skeleton climbs out of the ground and paces between the walls. It never dashes, and it is gone
// once the hero has left it far behind.
class Skeleton : public p_bads_dashing {
 public:
  void endEntry() override;

 protected:
  void create() override;
  void step() override;
  void animationEnd() override;

  void walk() override { p_bads::walk(); }
  // Its own loot, even as a boss's minion.
  void dropLoot() override { handOver(drops); }
  bool blocked(double step) const override { return wallAhead(step); }
};

// The plain skeleton, which hurts only by its touch.
class m_skel final : public Skeleton {
  void create() override;
};

// A slower skeleton that lobs bombs ahead of itself.
class m_skel_bomb final : public Skeleton {
 public:
  void endEntry() override;

 private:
  static constexpr Frames bombInterval = 68_frames;

  void create() override;
  void startAttack() override;
};

}  // namespace drel
