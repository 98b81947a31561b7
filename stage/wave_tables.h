#pragma once

#include <span>

#include "stage/arena.h"

namespace drel {

class p_spawner;

// One spawner's work, which starts at the same moment of each section.
struct Wave {
  // For the first section; each further one lies a section's width to the right.
  using Place = Vec2;
  // How many foes it brings and how far apart. A spawner that is never started stands idle, and
  // brings none, until the section's end removes it.
  struct Batch {
    int foes = 0;
    Frames interval;
    bool started = true;
  };

  Frames delay;
  p_spawner& (*makeSpawner)(Game&, Vec2 at);
  Place place;
  Batch sections[sectionCount];
};

// All that tells one stage's director from another's.
struct StagePlan {
  const char* name;
  int MaxAliveCount;
  Frames TTC[sectionCount];  // the sections' time limits
  Frames TTB;                // the boss's
  std::span<const Wave> waves;
};

// Stages are numbered from 1.
const StagePlan& stagePlan(int stage);

}  // namespace drel
