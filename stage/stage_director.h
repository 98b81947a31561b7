#pragma once

#include "stage/director.h"

namespace drel {

// WIRE(monsters): the eight stages' tables.
class StageDirector final : public p_mobboss {
 public:
  explicit StageDirector(int /*stage*/) {}

 private:
  Frames waveDelay(int /*wave*/) const override { return {}; }
  void startWave(int /*wave*/) override {}
  Frames sectionTime() const override { return 70_s; }
};

}  // namespace drel
