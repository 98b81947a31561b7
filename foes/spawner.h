#pragma once

#include "framework/object.h"

namespace drel {

// An unseen source of one kind of monster: it tries every `time` until it has brought `make`.
class p_spawner : public Object {
 public:
  // A fractional number of monsters counts as the next whole one.
  void startSpawning(double monsters, Frames interval);
  void stopSpawning() { tryTimer.cancel(); }
  // Only a boss's minions go on after a revive.
  void resumeSpawning();

  bool isMinion = false;  // handed on to its monsters

 protected:
  void create() override;
  void step() override;

  virtual void placeMonster() = 0;
  virtual bool maySpawn() const;
  virtual Frames nextDelay() { return time; }
  // Just before it removes itself, all its monsters brought.
  virtual void finished() {}

  double make = 0;
  Timer tryTimer{this, [this] { attempt(); }};

 private:
  void attempt();

  Frames time;
  int count = 0;
};

}  // namespace drel
