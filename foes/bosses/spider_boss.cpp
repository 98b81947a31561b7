/*
 * Runs a boss that walks from wall to wall and hops on the spot whenever attackTimer fires. The
 * landing goes through touchDown() to summonMinions(), which picks the number and spread of the
 * spiders by phase. enterPhase() changes pace, rhythm and size, and testPhase() then copies the
 * size to the picture.
 */
#include "foes/bosses/spider_boss.h"

#include "foes/monsters/crawlers.h"

namespace drel {
namespace {

constexpr double phaseValues[]{20, 10};

constexpr GroundBoss::Traits spiderBoss{
    .pictures = {&spr_spider_boss_idle_hd, &spr_spider_boss_walk_hd, &spr_spider_boss_hit_hd,
                 &spr_spider_boss_death_hd},
    .h = 30,
    .sp = 10 * scale,
    .jump = -20 * scale,
    .contact = {{1, 1}, 0.5_s},
    .hit = {{2, 1}, 1_s},
    .dashTime = 45_frames,
    .deathSpeed = 0.3,
    .phaseValues = phaseValues,
    .spider_lines = &spr_speed_lines,
    .frozenByShop = true,
};

}  // namespace

obj_spiderboss::obj_spiderboss() : GroundBoss(spiderBoss) {}

void obj_spiderboss::create() {
  GroundBoss::create();
  applyAnimation(Animation::idle);
  // Both are set together, since growth starts from `xscale`: 0.75 becomes 1 and then 1.25.
  look.scale = xscale = 0.75;
  attackTimer.set(60_frames);
}

void obj_spiderboss::stand() {
  applyAnimation(Animation::idle);
  walk();
}

void obj_spiderboss::startAttack() {
  // An attack that comes due in the air is dropped; attackTimer tries again after `dashTime`.
  if (dying() || !standing()) return;
  applyAnimation(Animation::walk, 0.3);
  leap({}, 0);
}

void obj_spiderboss::summonMinions() {
  constexpr double reach = 384 * scale;
  fxPlay(snd_impact);
  if (phase == 1) {
    dropSpider(-reach, reach, random().evenOdds());
  } else if (phase == 2) {
    dropSpider(-reach, 0, random().evenOdds());
    dropSpider(0, reach, random().evenOdds());
  } else {
    // The left spider is not turned and the right one is, so the outer two set off in opposite
    // directions. The middle one has an empty span and drops at the exact centre.
    dropSpider(-reach, 0, false);
    dropSpider(0, 0, random().evenOdds());
    dropSpider(0, reach, true);
  }
}

void obj_spiderboss::dropSpider(double from, double to, bool turned) {
  auto& spider = spawn<m_spider>({viewCentreX() + random().between(from, to), -96 * scale});
  // While `spawnin` is set, a foe's walk ignores walls and the weapon; this one starts inside the
  // view and must heed them at once.
  spider.endEntry();
  spider.isMinion = true;
  if (turned) spider.turnAround();
}

void obj_spiderboss::enterPhase() {
  sp += 3 * scale;
  dashTime = phase == 2 ? 1.25_s : 1_s;
  grow(0.25, 2);
}

void obj_spiderboss::testPhase() {
  GroundBoss::testPhase();
  look.scale = xscale;
}

}  // namespace drel
