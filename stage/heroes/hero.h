#pragma once

#include "stage/player.h"

namespace drel {

// A helmet or a shield. It reddens as it wears out.
class p_armor final : public Gear {
 public:
  struct Kind {
    const char* name;
    const Sprite* spr;
    Vec2 offset;
    int baseDamage;  // how much it absorbs
  };

  explicit p_armor(const Kind& its)
      : Gear(*its.spr, its.offset, 1), kind(its), damage(its.baseDamage) {}

  void wear(int amount);

  const Kind& kind;
  int damage;  // how much it can still absorb
};

// The swordsman. His armour takes the hits until it breaks.
class obj_hero final : public p_player {
 public:
  obj_hero();

  void takeHit(int damageToTake, p_bads* attacker) override;
  void respawn() override;
  void upgradeClassItem() override;

  // What the worn pieces can still absorb.
  int av() const { return (helm ? helm->damage : 0) + (shield ? shield->damage : 0); }

 private:
  void nextWeaponStage() override { stepUp(Stat::Weapon, 5, 2); }
  void create() override;
  void equip() override;
  void putOnArmour();

  Ref<p_armor> helm;
  Ref<p_armor> shield;
};

}  // namespace drel
