#pragma once

#include "foes/loot/drop_weights.h"
#include "stage/actor.h"

namespace drel {

// Every monster, shot and boss: it walks, turns at walls and at the hero's weapon, is stunned by a
// hit, and dies for a reward and a drop.
class p_bads : public Actor {
 public:
  // A hero's attack: it lands only if the foe can be hit just now. True if it did.
  bool strike(double amount);
  // Dies at once and pays its reward, without a sound. Nothing if it is already dying.
  virtual void killWithReward();
  void turnAround();
  // Skips what is left of its entry.
  virtual void endEntry() { spawnin = false; }

  bool dying() const { return animation == Animation::death; }
  virtual bool is_projectile() const { return false; }
  virtual bool is_boss() const { return false; }

  double h = 2;
  int damage = 1;      // to a hero who touches it
  bool canhit = true;  // it can be hit, and hurts by its touch
  int face = 1;        // 1 is toward -x
  bool spawnin = true;
  bool isMinion = false;
  bool shutOut = false;  // left behind a wall, so that it no longer counts toward the spawn cap
  Animation animation = Animation::walk;

 protected:
  static constexpr double is = 0.25;  // the usual animation speed

  void create() override;
  void step() override;
  void endStep() override;
  void animationEnd() override;
  void draw(Canvas& canvas) override;

  // Takes these pictures, and the walking one's mask.
  void wear(const Pictures& own);
  // Plays the picture of `next` from its start.
  void applyAnimation(Animation next, double speed = is);

  // One step the way it faces; an entering foe passes walls and weapon.
  virtual void walk();
  double stride(double length) const { return -face * length; }
  // Whether something turns it back from that step.
  virtual bool blocked(double step) const { return wallAhead(step) || weaponAhead(step); }
  bool weaponAhead(double step) const;

  virtual void startAttack() {}
  // Makes a shot that flies the way this foe faces.
  template <class Shot, class... Args>
  void fire(Vec2 from, Args&&... args) {
    Shot& shot = spawn<Shot>(from, std::forward<Args>(args)...);
    shot.shutOut = shutOut;
    if (face != 1) shot.turnAround();
  }

  // After `h` has been lowered: `reel` or `die`, with the sounds of a hit.
  virtual void takeHit();
  virtual void reel();
  virtual void recover();
  // Begins the death: stops every timer, pays `comboTenths` more than the reward, counts the kill.
  virtual void die(int comboTenths);
  // At the end of the death picture. A boss's minion leaves the minions' loot.
  virtual void dropLoot();
  void handOver(const DropWeights& weights);

  Pictures pictures{};
  double sp = 6 * scale;
  int xp = 10;
  int points = 100;
  DropWeights drops{};
  Frames lastframedelay = 2_frames;
  double shadowy = 0;

  Timer stunTimer{this, [this] { recover(); }};
  Timer removalTimer{this, [this] { destroy(); }};
  Timer entryTimer{this, [this] { endEntry(); }};
};

}  // namespace drel
