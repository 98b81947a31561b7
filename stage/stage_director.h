#pragma once

#include "stage/director.h"
#include "stage/wave_tables.h"

namespace drel {

// The director of one of the eight stages: it follows that stage's plan and brings its boss.
class StageDirector final : public p_mobboss {
 public:
  explicit StageDirector(int stage);

  void bringBoss() override;

 private:
  Frames waveDelay(int wave) const override;
  void startWave(int wave) override;
  Frames sectionTime() const override { return plan_.TTC[CurrentStage - 1]; }

  int stage_;
  const StagePlan& plan_;
};

}  // namespace drel
