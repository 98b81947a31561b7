#pragma once

#include "stage/player.h"

namespace drel {

// Cannot jump, but casts the spell of her staff and raises a bubble in which nothing hurts her.
class obj_mage final : public p_player {
 public:
  obj_mage();

  void performAction() override;
  void takeHit(int damageToTake, p_bads* attacker) override;
  void upgradeClassItem() override { stepUp(Stat::Bonus, 5, 5); }

  bool canBub() const { return !bubbleDelay.running(); }

 private:
  void nextWeaponStage() override { stepUp(Stat::Weapon, 5, 2); }
  void equip() override;
  void raiseBubble();

  Timer protection{this, [this] { canhit = true; }};
  Timer spellCooldown{this, [] {}};
  Timer bubbleDelay{this, [] {}};
};

}  // namespace drel
