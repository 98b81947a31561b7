#pragma once

#include "foes/bosses/boss.h"
#include "foes/spawners/spawners.h"

namespace drel {

// The ghost boss rises through the floor, drifts just above it and shoots at a hero ahead. Every
// third hit sends it up out of the view, where it waits for a wave of its minions to end.
class obj_ghostboss final : public p_boss, public GhostMaster {
 public:
  void minionWaveEnded() override { returnTimer.set(2_s); }

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void walk() override;
  bool blocked(double step) const override;
  void startAttack() override;
  void reel() override;
  void die(int comboTenths) override;

  bool done_grow() const;
  void growUp();
  void rise();
  void flyUp();
  void hover();
  void comeBack();

  double xscale = 0;
  bool b_hitfloor = false;    // on its way up, it has met the floor
  bool b_clearfloor = false;  // and left it behind
  bool pauseWalk = false;
  int hitcount = 0;     // since it last hid
  bool hide = false;    // from the third hit until the wave is over
  bool hidden = false;  // from calling the wave until it is back at its height
  int stage = 1;        // the number of the next wave
  Timer driftTimer{this, [this] { pauseWalk = false; }};
  Timer firedelay{this, [] {}};
  Timer returnTimer{this, [this] { comeBack(); }};
};

}  // namespace drel
