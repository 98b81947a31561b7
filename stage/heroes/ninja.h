#pragma once

#include <array>

#include "stage/heroes/spells.h"
#include "stage/player.h"

namespace drel {

// A type of throwing star, as the shop sells them.
struct StarKind {
  const char* name;
  const Sprite* spr;
  double sp;  // speed gained each frame
  bool multihit;
  int perThrow;  // a fan is spread in steps of `fanStep`, clockwise
  int cap;       // thrown only while fewer are in flight
  double dirRight;
  double dirLeft;  // the mirror image of `dirRight` for some types only
};

inline constexpr double fanStep = 20;

// By the stored `NinjaBonus`.
inline constexpr std::array<StarKind, 4> ninjaStars{{
    {"obj_ninja_star1", &spr_ninja_star1, 4 * scale, false, 1, 3, -35, -125},
    {"obj_ninja_star2", &spr_ninja_star2, 4 * scale, true, 1, 3, -45, -135},
    {"obj_ninja_star3", &spr_ninja_star3, 5 * scale, true, 1, 3, -90, -90},
    {"obj_ninja_star4", &spr_ninja_star4, 5 * scale, false, 3, 9, -10, -100},
}};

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
