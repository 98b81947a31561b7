/*
 * Drives a stage from section to section with timers: waves and a time limit run until the limit
 * or a caller advances the section, and past the last section the boss's limit takes over.
 * Subclasses supply the wave contents and delays.
 */
#include "stage/director.h"

#include <algorithm>

#include "foes/foe.h"
#include "foes/spawner.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/scenes/banners.h"

namespace drel {

p_mobboss::p_mobboss() {
  for (int wave = 1; wave <= waveCount; ++wave) {
    waves_.emplace_back(this, [this, wave] { startWave(wave); });
  }
}

// A health stat of 30 gives 1.5; up to 20 gives 1, and 40 or more gives 2.
void p_mobboss::create() { spawnfactor = std::clamp(game().stat(Stat::Health) / 20.0, 1.0, 2.0); }

int p_mobboss::AliveCount() const {
  int count = 0;
  for (const p_bads& foe : game().all<p_bads>()) count += foe.shutOut ? 0 : 1;
  return count;
}

void p_mobboss::beginStep() {
  if (game().frozen()) holdTimers();
  if (game().gameover) cancelTimers();
  // The cap itself still allows spawning: with a cap of 20, it stops at 21 alive.
  maySpawn = AliveCount() <= MaxAliveCount;
}

void p_mobboss::startSection() {
  if (CurrentStage <= sectionCount) {
    for (int wave = 1; wave <= waveCount; ++wave) waveTimer(wave).set(waveDelay(wave));
    sectionLimit.set(sectionTime());
  } else if (!bossBeaten_) {
    bossLimit.set(TTB);
  }
}

void p_mobboss::advanceSection() {
  sectionLimit.cancel();
  game().destroyAll<p_spawner>();
  for (Timer& wave : waves_) wave.cancel();
  // Counts up before comparing: leaving section 3 of 3 makes it 4, the boss phase.
  if (++CurrentStage > sectionCount) {
    announceBoss();
  } else {
    send(&p_level_controller::endSection);
  }
}

void p_mobboss::announceBoss() {
  spawn<obj_merchant>({});
  showBossWarning();
}

void p_mobboss::showBossWarning() { spawn<obj_boss_warn>({viewCentreX(), 256 * scale}); }

// Health is emptied beforehand, so the hit needs neither damage nor an attacker.
void p_mobboss::timeOut() {
  game().health = 0;
  send(&p_player::takeHit, 0, nullptr);
}

void p_mobboss::handleBossDefeat() {
  // Keeps a later `startSection` from arming the boss's limit again.
  bossBeaten_ = true;
  send(&p_level_controller::completeStage);
  bossLimit.cancel();
}

}  // namespace drel
