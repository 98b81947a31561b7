/*
 * Runs a boss whose attacks are cats from three sources. An attack turns her to the hero, and the
 * end of its animation releases the thrown cat; a hit queues dashers; a timer of its own brings
 * the walkers at both sides of the view. The phase sets how many dashers and walkers come and how
 * large a cat is. Her running and her hits are RunningBoss's work, steered by the traits below.
 */
#include "foes/bosses/cat_lady.h"

#include "foes/bosses/cats.h"
#include "framework/effects/puffs.h"

namespace drel {
namespace {

constexpr double phaseValues[]{32, 16};

constexpr GroundBoss::Traits catLady{
    .pictures = {&spr_catlady_idle_hd, &spr_catlady_walk_hd, &spr_catlady_hit_hd,
                 &spr_catlady_death_hd},
    .h = 48,
    .sp = 15 * scale,
    .jump = -10 * scale,
    .contact = {{1.5, 1.5}, 0.75_s},
    .hit = {{1.5, -1.5}, 1_s},  // toward the hero
    .dashTime = 45_frames,
    .deathSpeed = 0.3,
    .shadowLift = 8 * scale,
    .phaseValues = phaseValues,
    .spider_lines = &spr_catlady_lines,
    .frozenByShop = true,
};

constexpr Frames makefiredelay = 450_frames;
constexpr Frames betweenCats = 0.25_s;

}  // namespace

template <class Cat>
void obj_catlady::makeCat(Vec2 at) {
  p_cats& cat = spawn<Cat>(at);
  // Phases 1, 2 and 3 give sizes of 1, 1.125 and 1.25.
  cat.look.scale = 1 + 0.125 * (phase - 1);
  cat.facePlayer();
}

template <class Cat>
void obj_catlady::conjure(int side) {
  const Vec2 at{viewCentreX() + 480 * scale * side, position.y};
  makeCat<Cat>(at);
  spawn<vfx_bluedust>(at);
}

obj_catlady::obj_catlady() : RunningBoss(catLady) {}

void obj_catlady::create() {
  RunningBoss::create();
  pairTimer.set(makefiredelay);
}

// Her cats are on their way: her fall does not call them back.
void obj_catlady::die(int comboTenths) {
  // Both times are read before the base's die() and set again after it, so the order matters.
  const Frames untilDashers = dasherTimer.left();
  const Frames untilPair = pairTimer.left();
  RunningBoss::die(comboTenths);
  dasherTimer.set(untilDashers);
  pairTimer.set(untilPair);
}

void obj_catlady::touchDown() {
  raiseDust().depth = depths::display;
  if (spawnin) attackTimer.set(1_s / 3);
}

void obj_catlady::startAttack() {
  head(towardHero());
  canwalk = false;
  applyAnimation(Animation::walk);
}

void obj_catlady::animationEnd() {
  // Goes before the base's own handling, which then finds the throw already ended.
  if (animation == Animation::walk) endThrow();
  RunningBoss::animationEnd();
}

void obj_catlady::endThrow() {
  stopOnFrame(attackEndFrame);
  inair = canDust = true;  // she stamps, as if landing
  canwalk = false;
  runTimer.set(canwalk_delay());
  // No cat is thrown now, and `cattype` stays as it is, so the same kind is next in turn.
  if (game().frozen() || game().gameover) return;
  if (cattype == 1) makeCat<obj_catlady_cat_1>(position);
  if (cattype == 2) makeCat<obj_catlady_cat_2>(position);
  if (cattype == 3) makeCat<obj_catlady_cat_3>(position);
  // Runs 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1.
  cattype = cattype % 3 + 1;
}

void obj_catlady::reel() {
  RunningBoss::reel();
  // A new hit starts the count afresh instead of adding to it. In phase 3 the three dashers come
  // 0.5, 0.75 and 1 second after the hit.
  make = phase;
  dasherTimer.set(0.5_s);
}

void obj_catlady::releaseDasherCat() {
  conjure<obj_catlady_cat_2>(random().sign());
  if (--make > 0) dasherTimer.set(betweenCats);
}

// The timer serves both the long wait and the short gaps. When no pair is left, the next group is
// counted at the start of the wait, so a phase reached during the wait counts from the following
// group. The first group is one pair; after it phase 1 refills with 0 and brings none, while phase
// 3 brings three pairs, 0.25 seconds apart.
void obj_catlady::releaseWalkerPair() {
  if (makefire == 0) {
    makefire = phase > 1 ? phase : 0;
    return pairTimer.set(makefiredelay);
  }
  --makefire;
  for (const int side : {-1, 1}) conjure<obj_catlady_cat_1>(side);
  pairTimer.set(betweenCats);
}

void obj_catlady::drawBody(Canvas& canvas) {
  if (spawnin) return Actor::draw(canvas);
  RunningBoss::drawBody(canvas);
}

}  // namespace drel
