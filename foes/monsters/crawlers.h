#pragma once

#include "foes/kinds/crawling.h"

namespace drel {

// A scorpion: its touch is worse than its sting.
class m_scorpion final : public p_bads_crawling {
  void create() override;
  void fireSting() override;
};

// A spider: it lets itself down on a thread, then crawls and spits web.
class m_spider final : public p_bads_crawling {
 public:
  m_spider() : p_bads_crawling(0.75) {}

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  void fireSting() override;

  Vec2 start;  // where its thread hangs from
};

}  // namespace drel
