#pragma once

#include "foes/kinds/dashing.h"

namespace drel {

// An orc: it marches for three seconds and charges for two.
class m_orc final : public p_bads_dashing {
  void create() override;
};

// A pirate: he charges like an orc, and hits twice as hard.
class m_pirate final : public p_bads_dashing {
  void create() override;
};

// A ninja: it walks a moment, then dashes across the whole stage, over and over.
class m_ninja final : public p_bads_dashing {
  void create() override;
};

}  // namespace drel
