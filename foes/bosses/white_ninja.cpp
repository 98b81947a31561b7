/*
 * Drives a round of leap, landing and throw: startAttack() leaps, touchDown() sets throwTimer, and
 * the end of the throwing picture releases the stars. Hits alternate through `shouldlog`: one only
 * knocks him back, the next turns him into a log, whose landing calls the ninjas. When the log's
 * stun ends, recover() leads to reappear(). The `phases` table sets both the volley and the wave.
 */
#include "foes/bosses/white_ninja.h"

#include <array>

#include "foes/bosses/boss_shots.h"
#include "foes/spawners/spawners.h"
#include "framework/effects/puffs.h"

namespace drel {
namespace {

constexpr double phaseValues[]{20, 10};

constexpr GroundBoss::Traits whiteNinja{
    .pictures = {&spr_white_ninja_idle_hd, &spr_white_ninja_walk_hd, &spr_white_ninja_log_hd,
                 &spr_white_ninja_log_hd},
    .h = 30,
    .sp = 8 * scale,
    .jump = -20 * scale,
    .contact = {{1, 1}, {}},  // he stays open to a hit as he springs off
    .hit = {{1.5, 1}, 1_s},
    .dashTime = 60_frames,
    .phaseValues = phaseValues,
    .reboundOnFloor = true,
};

struct Phase {
  std::span<const double> volley;  // how fast each star sinks
  int ninjas;
  Frames betweenNinjas;
};
constexpr double oneStar[]{0};
constexpr double twoStars[]{-5 * scale, 5 * scale};
constexpr double threeStars[]{-7 * scale, 0, 7 * scale};
constexpr std::array<Phase, 3> phases{{
    {oneStar, 5, 1_s},
    {twoStars, 7, 1_s - 10_frames},
    {threeStars, 10, 1_s - 10_frames},
}};

constexpr Frames logtime = 5_s;

}  // namespace

obj_white_ninja::obj_white_ninja() : GroundBoss(whiteNinja) {}

void obj_white_ninja::create() {
  GroundBoss::create();
  stopOnFrame(0);
}

void obj_white_ninja::touchDown() {
  raiseDust();
  if (isLog()) summonMinions();
  if (animation == Animation::idle) {
    stopOnFrame(0);
    throwTimer.set(canwalk_delay());
  }
  if (spawnin) {
    // The walls hold him from the landing on, without waiting for jumpinTimer.
    jumpin = false;
    attackTimer.set(6_frames);
  }
}

void obj_white_ninja::startAttack() {
  // attackTimer keeps firing during a stun or as a log; `canhit` is what holds the leap back then.
  if (!canhit || dying() || !standing()) return;
  applyAnimation(Animation::idle);
  head(towardHero());
  leap({}, towardHero());
}

void obj_white_ninja::animationEnd() {
  if (dying()) return GroundBoss::animationEnd();
  if (isLog()) return stopOnFrame(6);
  // The reappearance runs under Animation::walk, so only the sprite tells it from a throw. After a
  // throw the same picture starts again, so the volleys repeat until he leaps or is made a log.
  const bool reappearing = sprite == &spr_white_ninja_appear_hd;
  applyAnimation(Animation::walk);
  if (!reappearing && !game().pause) throwVolley();
}

void obj_white_ninja::throwVolley() {
  head(towardHero());
  for (const double sp2 : phases.at(phase - 1).volley) {
    spawn<vfx_stars_bad>(position + scaled(48 * face, -24), -face, sp2);
  }
}

void obj_white_ninja::reel() {
  knockBack();
  shouldlog = !shouldlog;
  if (shouldlog) return;
  applyAnimation(Animation::hit);
  // Left running, throwTimer would put the throwing picture over the log, and isLog() would turn
  // false.
  throwTimer.cancel();
  // This replaces the stun of 1 s that knockBack() has just set, so it has to come after it.
  stunTimer.set(logtime);
}

void obj_white_ninja::summonMinions() {
  if (game().gameover) return;
  fxPlay(snd_impact);
  if (h <= 0) return;
  const Phase& current = phases.at(phase - 1);
  callWave<obj_ninja_spawner>(current.ninjas, current.betweenNinjas);
}

void obj_white_ninja::recover() {
  // `canhit` stays false for 8 frames more, unlike in the base version, which sets it at once.
  guardTimer.set(8_frames);
  if (isLog()) reappear();
}

void obj_white_ninja::reappear() {
  applyAnimation(Animation::walk);
  // This must follow applyAnimation(), which shows the picture that belongs to the walk.
  show(spr_white_ninja_appear_hd);
  head(towardHero());
  spawn<vfx_bluedust>(position);
  // Draws again until he is at least 256 * scale from the hero. The span is 832 * scale wide and
  // the hero rules out at most 512 of it, so there is room wherever the hero stands.
  do {
    position.x = viewCentreX() + random().real(-416 * scale, 416 * scale);
  } while (std::abs(position.x - hero().position.x) < 256 * scale);
}

}  // namespace drel
