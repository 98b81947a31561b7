#pragma once

#include <span>

#include "foes/bosses/boss.h"

namespace drel {

// A boss that leaps in over the right wall and fights on the floor. It springs off the hero and
// the walls, is thrown into the air by every hit, and grows angrier at set amounts of health.
class GroundBoss : public p_boss {
 public:
  // In multiples of the boss's `jump` and `sp`.
  struct Leap {
    double up = 1;
    double sideways = 1;
  };
  // Being thrown away from the hero, and how long it can then neither hurt nor be hit.
  struct Recoil {
    Leap leap;
    Frames stun;
  };
  struct Traits {
    Pictures pictures;
    double h;
    double sp;
    double jump;
    Recoil contact;
    Recoil hit;
    Frames dashTime = {};
    double deathSpeed = is;
    double shadowLift = 16 * scale;
    std::span<const double> phaseValues;   // the health at which phase 2, 3 ... begins
    const Sprite* spider_lines = nullptr;  // drawn behind it while it runs
    bool frozenByShop = false;             // the shop holds it still, not only the pause
    bool reboundOnFloor = false;           // the walls turn it back on the floor as well
  };

  int phase = 1;

 protected:
  explicit GroundBoss(const Traits& traits) : dashTime(traits.dashTime), traits_(traits) {}

  void create() override;
  void beginStep() override;
  void step() override;
  void collide() override;
  void draw(Canvas& canvas) override;

  void takeHit() override;
  void reel() override;
  void walk() override;
  bool blocked(double step) const override { return wallAhead(step); }

  // Once for each landing, the entry's included: `spawnin` is still set then.
  virtual void touchDown() {}
  // Every frame that it stands, after its landing.
  virtual void stand() { walk(); }
  // The contact rebound.
  virtual void springOff();
  // Whenever it leaves the floor or is thrown anew.
  virtual void leapt() {}
  virtual void enterPhase() {}
  virtual void testPhase();

  virtual Vec2 shadowPlace() const { return {position.x, shadowy}; }
  virtual void drawBody(Canvas& canvas);

  bool frozen() const { return game().pause || (traits_.frozenByShop && game().merchant); }
  // `direction` is along x.
  void leap(Leap strength, int direction);
  void head(int direction);
  // The part of `reel` that leaves its picture alone.
  void knockBack();
  // Grows by `amount` while it is smaller than `largest`.
  void grow(double amount, double largest);
  Instance& raiseDust();
  // Sends minions in from both sides of the view.
  template <class Spawner>
  void callWave(int make, Frames time) {
    auto& spawner = spawn<Spawner>({viewCentreX() + 640 * scale, 200 * scale});
    spawner.startSpawning(make, time);
    spawner.isMinion = true;
  }

  Frames canwalk_delay() const { return dashTime / 4; }

  Frames dashTime;
  double xscale = 1;
  bool inair = false;   // from a leap until it stands again
  bool jumpin = true;   // it is passing the wall on its way in
  bool canDust = true;  // the next landing still owes its dust and its sound
  Timer attackTimer{this, [this] {
                      startAttack();
                      attackTimer.set(dashTime);
                    }};

 private:
  bool fall();
  void recoil(const Recoil& how);

  const Traits& traits_;
  Timer jumpinTimer{this, [this] { jumpin = false; }};
  Timer phaseTimer{this, [this] { testPhase(); }};
};

// A ground boss that stands still after a leap, until its run timer sets it going again. Its
// standing picture is the run, and its walking picture the attack.
class RunningBoss : public GroundBoss {
 protected:
  using GroundBoss::GroundBoss;

  static constexpr int attackEndFrame = 2;

  void create() override;
  void stand() override;
  void leapt() override { canwalk = false; }

  bool canwalk = false;
  Timer runTimer{this, [this] { startRun(); }};

 private:
  void startRun();
};

}  // namespace drel
