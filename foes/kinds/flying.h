#pragma once

#include "foes/foe.h"

namespace drel {

// A foe that knows no gravity. It patrols from wall to wall; once its flight is started, it also
// hovers, dives and climbs in turn.
class p_bads_flying : public p_bads {
 protected:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  // A flyer has no pictures for standing or being hurt.
  void wear(const Sprite& flying, const Sprite& death) {
    p_bads::wear({&flying, &flying, &flying, &death});
  }
  // Starts the cycle, which climbs to `top` and dives to `bottom`.
  void startFlight(double top, double bottom);
  // One frame of the cycle.
  void fly();

  bool blocked(double step) const override { return wallAhead(step); }
  void takeHit() override;
  void reel() override { stunTimer.set(8_frames); }
  void recover() override { canhit = true; }

  double mh = 100 * scale;  // the top of its climb
  double lh = 428 * scale;  // the bottom of its dive
  Frames wait_time = 0.5_s;
  Frames fly_time = 1_s;

  Timer flightTimer{this, [this] { advanceFlight(); }};
  Timer attackTimer{this, [this] { startAttack(); }};

 private:
  enum class Flight { patrol, hover, changeHeight, rest };

  void advanceFlight();
  void changeHeight();

  Flight aistate = Flight::patrol;
  bool tb = true;  // the next change of height is a dive
};

}  // namespace drel
