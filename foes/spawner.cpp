#include "foes/spawner.h"

#include "stage/director.h"

namespace drel {

// Spawners are placed by the backdrop, which hangs this far below the top of the room.
void p_spawner::create() { position.y += 128 * scale; }

void p_spawner::startSpawning(double monsters, Frames interval) {
  make = monsters;
  time = interval;
  tryTimer.set(2_frames);
}

void p_spawner::resumeSpawning() {
  if (isMinion) tryTimer.set(time);
}

void p_spawner::step() {
  if (game().frozen()) tryTimer.hold();
}

bool p_spawner::maySpawn() const {
  const auto* director = find<p_mobboss>();
  return director && director->maySpawn;
}

void p_spawner::attempt() {
  constexpr double rounding = 1e-9;
  if (count >= make - rounding) {
    finished();
    return destroy();
  }
  if (maySpawn()) {
    placeMonster();
    ++count;
  }
  tryTimer.set(nextDelay());
}

}  // namespace drel
