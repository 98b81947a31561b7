#pragma once

#include "stage/heroes/spells.h"
#include "stage/player.h"

namespace drel {

struct StarKind;

// A throwing star: it starts from rest and gathers speed until it strikes the floor.
class p_star final : public Spell {
 public:
  p_star(const StarKind& its, double dir);

 private:
  void touched(p_bads& foe, bool hurt) override;
  void endStep() override;

  const StarKind& kind_;
  Vec2 thrust_;
};

// Jumps high, holds a blade, and throws stars downward, once for each press.
class obj_ninja final : public p_player {
 public:
  obj_ninja();

  void performAction() override;
  void respawn() override;
  void upgradeClassItem() override { stepUp(Stat::Bonus, 4, 2); }

 private:
  void nextWeaponStage() override { stepUp(Stat::Weapon, 4, 2); }
  void step() override;
  void equip() override;
  void throwStars();

  bool can_act = false;  // a press has ended since the last throw
  bool action = false;   // a press is under way
  bool actedSinceStep_ = false;
  Timer cooldown{this, [] {}};
};

}  // namespace drel
