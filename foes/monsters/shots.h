#pragma once

#include "foes/kinds/projectile.h"

namespace drel {

// The bee's sting.
class m_bee_stinger final : public p_bads_projectile {
 public:
  m_bee_stinger() : p_bads_projectile(spr_bee_stinger, 22_frames) {}
};

// The seed that a bloom spits.
class m_bloom_stinger final : public p_bads_projectile {
 public:
  m_bloom_stinger() : p_bads_projectile(spr_bloom_stinger, 30_frames) {}
};

// The scorpion's sting.
class m_scorp_stinger final : public p_bads_projectile {
 public:
  m_scorp_stinger() : p_bads_projectile(spr_scorp_stinger, 10_frames) {}
};

// The spider's ball of web.
class m_spider_projectile final : public p_bads_projectile {
 public:
  m_spider_projectile() : p_bads_projectile(spr_spider_projectile, 10_frames) {}
};

}  // namespace drel
