#pragma once

#include "stage/player.h"

namespace drel {

// The hero of the rampage: it breathes fire, draws loot to itself and hurts back whoever hurts it.
class obj_dragon final : public p_player {
 public:
  obj_dragon();

  void performAction() override;
  void takeHit(int damageToTake, p_bads* attacker) override;
  void respawn() override;
  void upgradeClassItem() override { stepUp(Stat::Bonus, 6, 6); }
  Magnet magnet() const override;

 private:
  void nextWeaponStage() override { stepUp(Stat::Weapon, 4, 1); }
  void animationEnd() override;

  Timer fireCooldown{this, [] {}};
};

}  // namespace drel
