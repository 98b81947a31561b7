/*
 * Gives a spawner its number of walkers and draws its waits in whole seconds.
 */
#include "menus/main_menu/parade.h"

namespace drel {

void ParadeSpawner::create() {
  MonsterSpawner::create();
  make = pace_.walkers;
  tryTimer.set(delay(pace_.first));
}

Frames ParadeSpawner::delay(SecondsBetween range) const {
  return seconds(random().between(range.low, range.high));
}

}  // namespace drel
