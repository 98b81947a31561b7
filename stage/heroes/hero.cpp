/*
 * Equips the swordsman from constant tables by two stored stats: the weapon stat picks his sword,
 * the bonus a layout of helmet and shield. While a piece is worn, a hit wears it down instead of
 * costing health. A piece that breaks moves the stored bonus to another layout. The bonus holds no
 * wear, so armour put on again is whole.
 */
#include "stage/heroes/hero.h"

#include <array>

namespace drel {
namespace {

constexpr std::array<p_weapon::Kind, 5> swords{{
    {"obj_hero_s1", &spr_hero_sword1, scaled(20, 28), 2, 1},
    {"obj_hero_s2", &spr_hero_sword2, scaled(18, 28), 2, 0.25},
    {"obj_hero_s3", &spr_hero_sword3, scaled(16, 28), 2, 0.25},
    {"obj_hero_s4", &spr_hero_sword4, scaled(24, 28), 2, 0.25},
    {"obj_hero_s5", &spr_hero_sword5, scaled(16, 28), 2, 0.25},
}};

constexpr p_armor::Kind obj_helmet{"obj_helmet", &spr_helmet, scaled(0, -2), 16};
constexpr p_armor::Kind obj_shield_1{"obj_shield_1", &spr_shield_1, scaled(16, 0), 16};
constexpr p_armor::Kind obj_shield_2{"obj_shield_2", &spr_shield_2, scaled(16, 0), 24};

struct Layout {
  bool helmet;
  const p_armor::Kind* shield;
  int next;  // the layout that the shop sells after it
};

// By the stored `HeroBonus`.
constexpr std::array<Layout, 6> layouts{{
    {false, nullptr, 1},
    {true, nullptr, 4},
    {false, &obj_shield_1, 2},
    {false, &obj_shield_2, 3},
    {true, &obj_shield_1, 5},
    {true, &obj_shield_2, 5},
}};

// The layout that a stored `HeroBonus` names; none for a value that names none, as a hand-edited
// save may hold.
const Layout* layoutOf(int stored) {
  return stored >= 0 && stored < std::ssize(layouts) ? &layouts[stored] : nullptr;
}

}  // namespace

void p_armor::wear(int amount) {
  damage -= amount;
  // Both operands are ints, so without the cast the first scratch would give 0. A helmet that has
  // absorbed 4 of its 16 stands at 0.75.
  look.tint = mix(colours::red, colours::white, static_cast<double>(damage) / kind.baseDamage);
  if (damage <= 0) destroy();
}

obj_hero::obj_hero()
    : p_player({&spr_hero_idle_hd, &spr_hero_walk_hd, &spr_hero_hit_hd, &spr_hero_death_hd}) {}

void obj_hero::create() {
  p_player::create();
  putOnArmour();
}

void obj_hero::equip() {
  if (const auto* sword = storedRow(swords, Stat::Weapon)) {
    weapon = spawn<p_weapon>(position, *sword);
  }
}

void obj_hero::putOnArmour() {
  game().destroyAll<p_armor>();
  const Layout* layout = layoutOf(game().stat(Stat::Bonus));
  if (!layout) return;
  if (layout->helmet) helm = spawn<p_armor>(position, obj_helmet);
  if (layout->shield) shield = spawn<p_armor>(position, *layout->shield);
}

void obj_hero::takeHit(int damageToTake, p_bads* attacker) {
  if (isPlayingDeath || invuln) return;
  // No armour helps once the boss's time limit has taken all health.
  const bool doomed = game().health <= 0;
  if (doomed || (av() == 0 && damageToTake > 0)) return p_player::takeHit(damageToTake, attacker);

  startRecovery();
  // Without armour only a hit that does no damage gets this far: it starts the recovery and costs
  // nothing.
  if (av() == 0) return;
  fxPlay(snd_hit, 10);
  p_armor& outermost = shield ? *shield : *helm;
  // The shield goes before the helmet, and what a breaking piece cannot absorb is lost: a hit of
  // 20 on a fresh `obj_shield_1` takes its 16 and spares the helmet.
  outermost.wear(damageToTake);
  if (outermost.alive()) return;
  fxPlay(snd_armor_break, 10);
  // A piece refers to its `Kind` instead of copying it, so the address tells which one broke. From
  // layout 4 or 5 a lost shield leads to 1, the helmet alone.
  game().setStat(Stat::Bonus, &outermost.kind == &obj_helmet ? 0 : 1);
  game().saveGame();
}

void obj_hero::respawn() {
  p_player::respawn();
  game().setStat(Stat::Bonus, 0);
}

void obj_hero::upgradeClassItem() {
  if (const Layout* worn = layoutOf(game().stat(Stat::Bonus))) {
    game().setStat(Stat::Bonus, worn->next);
  }
  putOnArmour();
}

}  // namespace drel
