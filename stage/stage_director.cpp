/*
 * Turns a stage's plan into spawners, wave by wave, and then into the boss behind its walls.
 */
#include "stage/stage_director.h"

#include "foes/bosses/bosses.h"
#include "foes/spawner.h"

namespace drel {

StageDirector::StageDirector(int stage) : stage_(stage), plan_(stagePlan(stage)) {
  MaxAliveCount = plan_.MaxAliveCount;
  TTB = plan_.TTB;
}

Frames StageDirector::waveDelay(int wave) const {
  // Waves count from 1. A wave past the plan's last gets a zero delay instead of a read beyond the
  // table.
  return wave <= std::ssize(plan_.waves) ? plan_.waves[wave - 1].delay : Frames{};
}

void StageDirector::startWave(int wave) {
  const Wave& due = plan_.waves[wave - 1];
  const int section = CurrentStage - 1;
  const Wave::Batch& batch = due.sections[section];
  p_spawner& spawner = due.makeSpawner(game(), due.place + Vec2{section * sectionWidth, 0});
  // The factor changes density, not duration: at 2, a batch of 10 foes 6 s apart becomes 20 foes 3
  // s apart, a minute's work either way.
  if (batch.started) spawner.startSpawning(batch.foes * spawnfactor, batch.interval / spawnfactor);
}

void StageDirector::bringBoss() {
  p_mobboss::bringBoss();
  spawnBoss(game(), stage_, sectionCount * sectionWidth);
  // Walls that reach higher still close the last section for the fight.
  for (const int border : {sectionCount, sectionCount - 1}) {
    spawn<obj_lvl_wall>({border * sectionWidth, -256 * scale});
  }
}

}  // namespace drel
