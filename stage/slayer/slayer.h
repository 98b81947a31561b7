#pragma once

#include "stage/director.h"
#include "stage/level_controller.h"

namespace drel {

// The director of the boss rush: its waves are the eight bosses. Each comes on schedule, or soon
// after the one before has fallen, and every lap brings more copies of it.
class obj_slayer_mobboss final : public p_mobboss {
 public:
  void handleBossDefeat() override;
  // The hero's death has cancelled the schedule. The bosses that a revive kills take it up again;
  // this does so if there are none.
  void resumeAfterRevive();

  int curWave = 0;  // the boss that came last
  int stage = 1;    // the lap: how many copies come together

 private:
  void create() override;
  void beginStep() override;

  Frames waveDelay(int wave) const override;
  void startWave(int wave) override;
  Frames sectionTime() const override { return {}; }

  void callNextBoss();
  void turnBackAtLockedBoss(int wave);

  Frames Wave1Delay = 6.5_s;
  Timer warningTimer{this, [this] { showBossWarning(); }};
};

// Slayer mode: an endless boss rush in an arena of one section.
class obj_slalyer final : public p_level_controller {
 public:
  void loadStage() override { game().goToRoom(Room::rm_slayer_hd); }
  std::optional<int> stagePlayed() const override { return std::nullopt; }

 private:
  p_mobboss& setUpMode() override;
  void resumeFight() override;
};

}  // namespace drel
