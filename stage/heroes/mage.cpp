/*
 * Turns the mage's action into a spell and a bubble. The stored weapon stat picks a row of
 * `staffs`, which holds both the weapon to draw and the spell to cast, with its cooldown and its
 * cap on spells in flight. The bubble has timers of its own: one during which hits are dropped,
 * and a longer one before the next bubble, which also decides whether the star is drawn.
 */
#include "stage/heroes/mage.h"

#include <array>

#include "stage/heroes/bubble.h"

namespace drel {
namespace {

struct Staff {
  p_weapon::Kind weapon;
  // Null for the first staff, which casts nothing; `performAction` tests it before it uses the
  // members below.
  void (*cast)(World&, Vec2 from, int face);
  int (World::*inFlight)();
  // Compared before the cast, so a cast of several can pass it: five beams in flight allow five
  // more, and so do nine, which makes 14.
  int cap;  // cast only while fewer are in flight
  Frames cooldown;
};

void castFireball(World& world, Vec2 from, int face) {
  world.spawn<vfx_fireball>(from + Vec2{64.0 * face, 0}, face);
}

void castIce(World& world, Vec2 from, int face) {
  for (const double climb : {0, 15, 30}) {
    world.spawn<vfx_icebolt>(from + Vec2{72.0 * face, 0}, face, climb);
  }
}

void castTornado(World& world, Vec2 from, int face) {
  world.spawn<vfx_tornado>(from + Vec2{64.0 * face, 72 * scale}, face);
}

void castBeams(World& world, Vec2 from, int face) {
  for (const double sp2 : {-8, -4, 0, 4, 8}) {
    world.spawn<vfx_beams>(from + Vec2{64.0 * face, -24 * scale}, face, sp2);
  }
}

constexpr p_weapon::Kind staff(const char* name, const Sprite& picture, double damage) {
  return {name, &picture, scaled(34, 16), damage, 0.25};
}

constexpr std::array<Staff, 5> staffs{{
    {staff("obj_mage_s1", spr_mage_staff1, 2)},
    {staff("obj_mage_s2", spr_mage_staff2, 2), castFireball, &World::count<vfx_fireball>, 3,
     0.625_s},
    {staff("obj_mage_s3", spr_mage_staff3, 0.5), castIce, &World::count<vfx_icebolt>, 6, 1.2_s},
    {staff("obj_mage_s4", spr_mage_staff4, 1), castTornado, &World::count<vfx_tornado>, 2, 1_s},
    {staff("obj_mage_s5", spr_mage_staff5, 4), castBeams, &World::count<vfx_beams>, 10, 1.1_s},
}};

// A staff. A star turns behind its head while the bubble is ready.
class p_mage_staff final : public p_weapon {
 public:
  using p_weapon::p_weapon;

 private:
  void draw(Canvas& canvas) override {
    starAngle_ = std::fmod(starAngle_ + perFrame(360, 1_s), 360);
    // The result is used unchecked, so a staff may be drawn only while the mage exists.
    const obj_mage& mage = *find<obj_mage>();
    if (mage.canBub()) {
      canvas.draw(spr_glowstar, position + scaled(20 * mage.face, -42),
                  {.scale = 1.75 * scale,
                   .angle = starAngle_,
                   .tint = random().mixOf(colours::white, colours::orange)});
    }
    // Drawn after the star, so that the staff covers it.
    p_weapon::draw(canvas);
  }

  double starAngle_ = 0;
};

}  // namespace

obj_mage::obj_mage()
    : p_player({&spr_mage_idle_hd, &spr_mage_walk_hd, &spr_mage_hit_hd, &spr_mage_death_hd}) {}

void obj_mage::equip() {
  if (const Staff* held = storedRow(staffs, Stat::Weapon)) {
    weapon = spawn<p_mage_staff>(position, held->weapon);
  }
}

void obj_mage::performAction() {
  const Staff* held = storedRow(staffs, Stat::Weapon);
  if (held && held->cast && !spellCooldown.running()) {
    // This leaves before the cooldown is set, so she can cast again as soon as a spell has ended.
    // It also ends the action before the bubble.
    if ((game().*held->inFlight)() >= held->cap) return;
    spellCooldown.set(held->cooldown);
    fxPlay(snd_shoot);
    held->cast(game(), position, face);
  }
  if (canBub()) raiseBubble();
}

void obj_mage::raiseBubble() {
  // A stored bonus of 5 adds 2 s to all three times: 6 s for the bubble, 5.5 s of protection and 9
  // s until the next. The gap without protection stays at 3.5 s whatever the bonus.
  const Frames bonus = 0.4_s * game().stat(Stat::Bonus);
  spawn<obj_bub_start>(position, 4_s + bonus);
  protection.set(3.5_s + bonus);
  bubbleDelay.set(7_s + bonus);
}

void obj_mage::takeHit(int damageToTake, p_bads* attacker) {
  if (!protection.running()) p_player::takeHit(damageToTake, attacker);
}

}  // namespace drel
