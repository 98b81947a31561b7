/*
 * Pairs the table of pick-up kinds with the object that puts one of them on the stage. The
 * dispenser draws an index by weight and passes that row to a new Pickup, which reads its picture,
 * lifetime, effect and amount from it. The fifteenth weight, for nothing, has no row here, so
 * adding or moving a kind means changing every row of weights to match.
 */
#pragma once

#include <array>

#include "foes/loot/loot.h"

namespace drel {

class p_player;

struct PickupKind {
  enum Effect { gold, points, heal, key, amulet, bear };

  const char* name;
  const Sprite* picture;
  // Besides choosing the payout, it decides which raises the kind's weight gets: heal and points
  // get none.
  Effect t;
  int s;  // how much it gives
  Frames collection_time;
  // A gem row that needs its own shadowsz passes {} here, which leaves this empty.
  std::optional<Colour> sparkles;  // a gem sparkles in its own tint
  double shadowsz = 0.5;
};

// In the order of `DropWeights`.
inline constexpr std::array<PickupKind, 14> pickupKinds{{
    {"obj_potion", &spr_potion_hd, PickupKind::heal, 4, 6_s},
    {"obj_toast", &spr_toast_hd, PickupKind::heal, 4, 6_s},
    {"obj_gift", &spr_gift_hd, PickupKind::key, 1, 5_s},
    {"obj_bear", &spr_bear_hd, PickupKind::bear, 1, 4_s},
    {"obj_amulet", &spr_amulet_hd, PickupKind::amulet, 1, 5_s, colours::orange},
    {"obj_gem_1", &spr_gem1_hd, PickupKind::points, 10, 4_s, {}, 0.35},
    {"obj_gem_2", &spr_gem2_hd, PickupKind::points, 25, 4_s},
    {"obj_gem_3", &spr_gem3_hd, PickupKind::points, 50, 4_s, {}, 0.7},
    {"obj_gem_4", &spr_gem4_hd, PickupKind::points, 100, 4_s, {}, 0.6},
    {"obj_gem_5", &spr_gem5_hd, PickupKind::points, 200, 4_s},
    {"obj_gold_coin", &spr_goldcoin_hd, PickupKind::gold, 5, 4_s, colours::orange},
    {"obj_silver_coin", &spr_silvercoin_hd, PickupKind::gold, 1, 4_s, colours::silver},
    {"obj_lootchest", &spr_lootchest_hd, PickupKind::gold, 25, 4_s, colours::orange},
    {"obj_lootbag", &spr_lootbag_hd, PickupKind::gold, 10, 4_s, colours::orange},
}};

// Something for the hero to pick up before it vanishes.
class Pickup final : public p_loot {
 public:
  // Only a reference is kept, so the row must outlive the pick-up, as those of pickupKinds do.
  explicit Pickup(const PickupKind& its) : kind(its) {}

  const PickupKind& kind;

 private:
  void create() override;
  void step() override;
  void collide() override;
  void draw(Canvas& canvas) override;

  // The five gems are the only rows that give points, so the effect is enough to tell them.
  bool isGem() const { return kind.t == PickupKind::points; }
  void collectLoot(p_player& hero);

  int count = 0;  // frames drawn
  Timer lifetime{this, [this] { destroy(); }};
};

}  // namespace drel
