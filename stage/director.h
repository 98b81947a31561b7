#pragma once

#include <deque>

#include "stage/arena.h"

namespace drel {

// The stage's clock for monsters: it times waves, sections and the boss, and counts the kills.
class p_mobboss : public Object {
 public:
  // Arms the current section's waves and time limit, or in the boss phase the boss's time limit.
  virtual void startSection();
  virtual void bringBoss() { bossLimit.set(TTB); }
  // Ends the section at once, as its time limit does.
  void advanceSection();
  virtual void handleBossDefeat();
  void stopTimers() { cancelTimers(); }

  void countKill() { ++KoCount; }
  // A hit on the hero ends his streak.
  void bankKills() { KoTotal += std::exchange(KoCount, 0); }

  // The foes that count toward the spawn cap.
  int AliveCount() const;

  bool maySpawn = true;  // settled once a tick
  int KoCount = 0;       // kills since the hero was last hurt
  int KoTotal = 0;       // kills before that
  int CurrentStage = 1;  // the section being fought, or the next; past the last, the boss

 protected:
  static constexpr int waveCount = 10;

  p_mobboss();

  // Waves are numbered from 1. One whose delay is zero never comes.
  virtual Frames waveDelay(int wave) const = 0;
  virtual void startWave(int wave) = 0;
  // The current section's time limit; zero for none.
  virtual Frames sectionTime() const = 0;

  void create() override;
  void beginStep() override;

  Timer& waveTimer(int wave) { return waves_.at(wave - 1); }
  void showBossWarning();

  int MaxAliveCount = 20;
  Frames TTB = 60_s;
  double spawnfactor = 1;  // how much harder the waves are for a hero with many hearts

 private:
  void announceBoss();
  void timeOut();

  bool bossBeaten_ = false;
  Timer sectionLimit{this, [this] { advanceSection(); }};
  Timer bossLimit{this, [this] { timeOut(); }};
  std::deque<Timer> waves_;
};

}  // namespace drel
