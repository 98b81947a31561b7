/*
 * Makes each landing open a new round: dust, a timer for the run, and a wave of crew on the first
 * frame that he stands. The leap from attackTimer throws the bombs and ends the run. Since leapt()
 * sets `canspawn` again, a recoil from a hit or a touch leads to a new wave as well.
 */
#include "foes/bosses/pirate_captain.h"

#include "foes/bosses/boss_shots.h"
#include "foes/spawners/spawners.h"

namespace drel {
namespace {

constexpr double phaseValues[]{24, 12};

constexpr GroundBoss::Traits captain{
    .pictures = {&spr_captain_idle_hd, &spr_captain_walk_hd, &spr_captain_hit_hd,
                 &spr_captain_death_hd},
    .h = 36,
    .sp = 10 * scale,
    .jump = -12 * scale,
    .contact = {{1, 1.35}, 0.75_s},
    .hit = {{1.5, 1.35}, 1_s},
    .dashTime = 75_frames,
    .shadowLift = 13 * scale,
    .phaseValues = phaseValues,
    .spider_lines = &spr_speed_lines,
};

}  // namespace

obj_pirate_captain::obj_pirate_captain() : RunningBoss(captain) {}

void obj_pirate_captain::create() {
  RunningBoss::create();
  xscale = 1.25;  // he swells to it at the first hit
}

void obj_pirate_captain::touchDown() {
  raiseDust();
  runTimer.set(canwalk_delay());
  if (animation == Animation::hit) applyAnimation(Animation::walk, 0);
  // attackTimer sets itself again after it fires, so only the landing of the entry has to start
  // it.
  if (spawnin) attackTimer.set(dashTime);
}

void obj_pirate_captain::stand() {
  summonMinions();
  RunningBoss::stand();
}

void obj_pirate_captain::leapt() {
  RunningBoss::leapt();
  canspawn = true;
}

// No crew comes to a hero who lies dead; the call waits for his revival.
void obj_pirate_captain::summonMinions() {
  // `gameover` is tested first, so that the flag is not spent while the hero is dead.
  if (game().gameover || !std::exchange(canspawn, false)) return;
  fxPlay(snd_impact);
  callWave<obj_pirate_spawner>(phase == 1 ? 1 : 2, phase == 3 ? 1_s / 3 : 0.5_s);
}

void obj_pirate_captain::startAttack() {
  if (dying() || !standing()) return;
  applyAnimation(Animation::walk);
  head(towardHero());
  leap({1, 0.5}, towardHero());
  for (int bomb = 0; bomb < phase; ++bomb) {
    // The last argument rises by 3 with each bomb: in phase 3 the three get 8, 11 and 14.
    spawn<vfx_pirate_bomb>(position, *this, face, 8 + 3 * bomb);
  }
}

void obj_pirate_captain::animationEnd() {
  if (animation == Animation::walk) stopOnFrame(attackEndFrame);
  RunningBoss::animationEnd();
}

void obj_pirate_captain::reel() {
  // Unlike the base version, this lets the hurt picture play instead of holding it at speed 0.
  applyAnimation(Animation::hit);
  knockBack();
}

void obj_pirate_captain::enterPhase() {
  sp += 3 * scale;
  dashTime = dashTime - 0.25_s;
  // From 1.25 he grows to 1.375 and then to 1.5, if he meets both phases.
  grow(0.125, 2);
}

void obj_pirate_captain::testPhase() {
  RunningBoss::testPhase();
  // Done after each test, even without a new phase, which is how the 1.25 from create() reaches
  // the picture. It leaves the scale positive along x; head() gives it its sign again.
  look.scale = xscale;
}

void obj_pirate_captain::destroyed() {
  RunningBoss::destroyed();
  game().destroyAll<vfx_pirate_bomb>();
}

}  // namespace drel
