#pragma once

#include "foes/kinds/flying.h"

namespace drel {

// A monster that flies the whole cycle of patrol, dive and climb, each at a pace of its own.
class Swooper : public p_bads_flying {
 protected:
  void create() override;
  Frames randomFiredelay() const { return random().between(1_s, 3_s); }
};

// A bat: it swoops, and has no attack.
class m_bat final : public Swooper {
  void create() override;
};

// A bee: it dives to the floor, and stings at a pace drawn once.
class m_bee final : public Swooper {
  void create() override;
  void startAttack() override;

  Frames firedelay;
};

// A gargoyle: at uneven intervals it spits a fireball steeply at the floor.
class m_garg final : public Swooper {
  void create() override;
  void startAttack() override;
};

// A ghost: it drifts from wall to wall at the height where it came in.
class m_ghost final : public p_bads_flying {
  void create() override;
};

// A walking flower that spits seeds. It is a flyer that never leaves the floor line.
class m_bloom final : public p_bads_flying {
  static constexpr Frames firedelay = 1.5_s;

  void create() override;
  void startAttack() override;
};

}  // namespace drel
