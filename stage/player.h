#pragma once

#include "stage/actor.h"

namespace drel {

class p_bads;
class p_weapon;

// What the four heroes share: health, walking, jumping, being hurt, dying and the shop's upgrades.
class p_player : public Actor {
 public:
  void setAnimation(Animation next);
  void walkLeft() { walk(-sp); }
  void walkRight() { walk(sp); }
  void turnAround();
  // The jump, unless the hero has something better.
  virtual void performAction();

  // An attacker's touch: it lands only if the hero can be hit just now.
  void hurt(int damage, p_bads* attacker = nullptr);
  virtual void takeHit(int damageToTake, p_bads* attacker);
  void heal(int healby);
  void becomeInvulnerable();
  virtual void respawn();

  void raiseSpeed();
  void raiseMaxHealth();
  void upgradeWeapon();
  virtual void upgradeClassItem() = 0;

  // How far and how fast loot is drawn to the hero.
  struct Magnet {
    double range = 0;
    double suck_speed = 0;
  };
  virtual Magnet magnet() const { return {}; }
  bool notDragon() const { return game().gamecharacter != Hero::dragon; }

  int maxhealth = 0;
  double sp = 0;
  int face = 1;  // 1 is toward +x
  Animation animation = Animation::idle;
  bool canhit = true;
  bool invuln = false;
  bool isPlayingDeath = false;  // from the killing hit to the respawn
  Ref<p_weapon> weapon;

 protected:
  explicit p_player(const Pictures& pictures) : pictures_(pictures) {}

  void create() override;
  void step() override;
  void collide() override;
  void animationEnd() override;
  void draw(Canvas& canvas) override;

  // Stores the next stage of the weapon.
  virtual void nextWeaponStage() = 0;
  // Makes the weapon of the stored stage; run at creation and at every respawn.
  virtual void equip() {}
  // The row of a table that a stored upgrade names, counted from 1; null if it names none.
  template <class Table>
  const typename Table::value_type* storedRow(const Table& table, Stat upgrade) const {
    const int row = game().stat(upgrade);
    return row >= 1 && row <= std::ssize(table) ? &table[row - 1] : nullptr;
  }
  // Steps a stored upgrade up by one; from `top` it goes to `afterTop`.
  void stepUp(Stat upgrade, int top, int afterTop);
  // Makes the hero unhurtable for the moment after a hit.
  void startRecovery();

  double jump = -40;

 private:
  void applyAnimation();
  void walk(double step);
  void recover();
  void die();
  // A second after the killing hit the hero falls, and nothing that was pending goes on.
  void strikeDeathPose();
  void protectFor(Frames time);

  Pictures pictures_;
  Animation lastanimation = Animation::idle;
  bool canDust = false;
  int flash_count = 0;
  Timer recovery{this, [this] { recover(); }};
  Timer deathPose{this, [this] { strikeDeathPose(); }};
  Timer invulnerability{this, [this] {
                          invuln = false;
                          canhit = true;
                        }};
};

// Something that a hero holds or wears: it follows him, turns with him and bobs as he walks.
class Gear : public Object {
 public:
  void startWalkBob();
  void stopWalkBob();
  void turnAround() { mirror(); }

 protected:
  Gear(const Sprite& spr, Vec2 offset, double walkingSpeed);

  void create() override;
  void endStep() override;

 private:
  Vec2 offset_;
  double is;
  bool isbob = false;
  int bobset = 0;
  int bobdir = 1;
};

// A held weapon: it hurts every foe that it touches.
class p_weapon : public Gear {
 public:
  struct Kind {
    const char* name;
    const Sprite* spr;
    Vec2 offset;  // from the hero, facing right
    double damage;
    double is;  // animation speed while the hero walks
  };

  explicit p_weapon(const Kind& its) : Gear(*its.spr, its.offset, its.is), kind(its) {}

  const Kind& kind;

 protected:
  void create() override;
  void collide() override;
};

}  // namespace drel
