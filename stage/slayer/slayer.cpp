/*
 * Runs the arena, where the bosses come in turn and, after the last has fallen, the round begins
 * again with one more copy of each. Wave timers bring the bosses in; a defeat sets the next wait
 * through callNextBoss, and a revive does the same if no boss is left.
 */
#include "stage/slayer/slayer.h"

#include "foes/bosses/bosses.h"
#include "foes/spawner.h"
#include "framework/notice.h"

namespace drel {
namespace {

constexpr int bossCount = stageCount;
constexpr Frames timePerBoss = 180_s;
constexpr Frames breather = 10.5_s;  // from a defeat to the next boss

// The arena's scenery.
class obj_slayer_background final : public Object {
  void create() override {
    depth = depths::backdrop;
    picture_ = load(pic_Arena);
  }
  void draw(Canvas& canvas) override {
    canvas.draw(picture_, {0, 128 * scale}, {.scale = {scale, scale * 0.6667}});
  }

  Picture picture_;
};

}  // namespace

void obj_slayer_mobboss::create() {
  p_mobboss::create();
  warningTimer.set(4_s);
}

// A boss that falls while the hero lies dead still calls the next, once he is revived.
void obj_slayer_mobboss::beginStep() {
  if (game().frozen() || game().gameover) holdTimers();
  maySpawn = AliveCount() <= MaxAliveCount;
}

Frames obj_slayer_mobboss::waveDelay(int wave) const {
  if (wave > bossCount) return {};
  // Wave 2 waits 180 s and wave 3 360 s, unless a defeat sets the next timer to 10.5 s.
  return wave == 1 ? Wave1Delay : timePerBoss * (wave - 1);
}

void obj_slayer_mobboss::startWave(int wave) {
  curWave = wave;
  warningTimer.set(waveTimer(wave + 1).left() - 3_s);
  // Wave 1 is not tested for a lock, so turning back to it cannot go round in circles.
  if (wave > 1 && game().save.scp_readOption(stageLock(wave)) != 0) {
    return turnBackAtLockedBoss(wave);
  }
  for (int copy = 0; copy < stage; ++copy) spawnBoss(game(), wave, sectionWidth);
}

void obj_slayer_mobboss::turnBackAtLockedBoss(int wave) {
  scpLockedBoss(game(), wave);
  curWave = 1;
  startSection();
  waveTimer(1).set(1_frames);
}

void obj_slayer_mobboss::handleBossDefeat() {
  if (curWave == bossCount) ++stage;
  callNextBoss();
}

void obj_slayer_mobboss::callNextBoss() {
  if (curWave < bossCount) {
    waveTimer(curWave + 1).set(breather);
  } else {
    // Set before startSection, so that waveDelay already gives 10.5 s for wave 1.
    Wave1Delay = breather;
    startSection();
  }
  warningTimer.set(8_s);
}

void obj_slayer_mobboss::resumeAfterRevive() {
  for (const p_bads& foe : game().all<p_bads>()) {
    // A boss that is still here calls the next one by its own defeat.
    if (foe.is_boss()) return;
  }
  callNextBoss();
}

p_mobboss& obj_slalyer::setUpMode() {
  spawn<obj_slayer_background>({});
  game().logEvent("Load Slayer", {{"Character", static_cast<int>(game().gamecharacter)}});
  return spawn<obj_slayer_mobboss>({});
}

// Unlike the base, this keeps the spawners and does not itself start the section over, so the
// round goes on from the wave it had reached.
void obj_slalyer::resumeFight() {
  game().pause = false;
  send(&p_spawner::resumeSpawning);
  send(&obj_slayer_mobboss::resumeAfterRevive);
}

}  // namespace drel
