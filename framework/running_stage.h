#pragma once

#include "runtime/geometry.h"

namespace drel {

// What the framework asks of a stage, if one is being played.
class RunningStage {
 public:
  virtual ~RunningStage() = default;

  virtual void openPauseMenu() = 0;
  // The reward for a record: invulnerability, then a fountain of loot, drop by drop.
  virtual void protectHero() = 0;
  virtual void sprayReward(Vec2 at, bool lastDrop) = 0;
};

}  // namespace drel
