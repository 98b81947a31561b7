/*
 * Fits out two crawling foes with their pictures, loot and shots; each calls the kind's create()
 * first, so that its own values have the last word.
 */
#include "foes/monsters/crawlers.h"

#include "foes/monsters/drop_rows.h"
#include "foes/monsters/shots.h"

namespace drel {

void m_scorpion::create() {
  p_bads_crawling::create();
  wear({&spr_scorpion_idle_hd, &spr_scorpion_walk_hd, &spr_scorpion_idle_hd,
        &spr_scorpion_death_hd});
  damage = 3;
  drops = dropRows::scorpion;
  lastframedelay = 10_frames;
}

void m_scorpion::fireSting() { fire<m_scorp_stinger>(position); }

void m_spider::create() {
  p_bads_crawling::create();
  wear({&spr_spider_idle_hd, &spr_spider_walk_hd, &spr_spider_idle_hd, &spr_spider_death_hd});
  drops = dropRows::fighter;
  shadowy = floorLine() - 12 * scale;
  // Taken before the spider moves, as the thread is drawn from here down to its current height.
  start = position;
}

void m_spider::fireSting() { fire<m_spider_projectile>(position); }

void m_spider::draw(Canvas& canvas) {
  if (inair) canvas.fill({start.x, start.y, start.x + 3 * scale, position.y}, colours::white);
  p_bads_crawling::draw(canvas);
}

}  // namespace drel
