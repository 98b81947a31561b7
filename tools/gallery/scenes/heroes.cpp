/*
 * Shoots heroes in the thick of a fight that a bot plays. Each script gives fight() a hero, a
 * stage, the gear and a condition. fight() writes the gear into the save, enters the stage and
 * lets the bot play until enough foes are in view and the condition holds; the script then takes
 * its shot. Most conditions count the hero's own missiles through inFlight().
 */
#include "foes/foe.h"
#include "framework/game_controller.h"
#include "stage/heroes/ninja.h"
#include "stage/heroes/spells.h"
#include "stage/player.h"
#include "tools/driver/bot.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// How many of a family are in flight at least `away` from the hero, clear of the floor unless they
// sweep along it.
template <class T>
int inFlight(Scene& scene, double away, bool sweeping = false) {
  const Vec2 hero = scene.the<p_player>().position;
  int count = 0;
  for (const T& one : scene.game.all<T>()) {
    // Heights grow downwards, so a smaller bottom edge is higher up: this asks for more than 32
    // scaled units of air above the floor.
    const bool clear = sweeping || one.box().bottom < floorY - 32 * scale;
    count += clear && (one.position - hero).length() >= away ? 1 : 0;
  }
  return count;
}

// The hero with this weapon and class item, fighting in that stage until `inAction` shows it.
template <class InAction>
void fight(Scene& scene, Hero hero, int stage, int weapon, int bonus, InAction inAction) {
  scene.waitFor<_mgc>();
  // The gear is written before the stage is entered, so that the hero comes in with it.
  scene.game.save.scp_updateOption(heroOption(hero, Stat::Weapon), weapon);
  scene.game.save.scp_updateOption(heroOption(hero, Stat::Bonus), bonus);
  scene.enterStageToPlay(stage, hero);
  Bot bot(scene);
  const auto foesInView = [&] {
    int count = 0;
    for (const p_bads& foe : scene.game.all<p_bads>()) {
      // Foes that are already dying do not count.
      count += foe.box().overlaps(scene.game.view) && !foe.dying() ? 1 : 0;
    }
    return count;
  };
  bot.playUntil(
      [&] {
        scene.heal();
        // The script's condition is asked only once two living foes are in view.
        return foesInView() >= 2 && inAction();
      },
      60_s);
}

void swordsman(Scene& scene) {
  // A negative vertical speed means upwards, so this catches him rising in a leap.
  fight(scene, Hero::hero, 1, 3, 4, [&] { return scene.the<p_player>().velocity.y < 0; });
  scene.shoot("swordsman");
}

void ninja(Scene& scene) {
  fight(scene, Hero::ninja, 2, 3, 4, [&] { return inFlight<p_star>(scene, 80 * scale) >= 3; });
  scene.shoot("ninja");
}

void mage(Scene& scene) {
  fight(scene, Hero::mage, 3, 5, 1, [&] { return inFlight<vfx_beams>(scene, 160 * scale) >= 4; });
  scene.shoot("mage");
}

void mageIce(Scene& scene) {
  fight(scene, Hero::mage, 5, 3, 1, [&] { return inFlight<vfx_icebolt>(scene, 160 * scale) >= 3; });
  scene.shoot("mage_ice");
}

void mageTornado(Scene& scene) {
  // The true drops the floor test, which would leave out a tornado whose box reaches down to the
  // floor.
  fight(scene, Hero::mage, 6, 4, 1,
        [&] { return inFlight<vfx_tornado>(scene, 160 * scale, true) >= 1; });
  scene.shoot("mage_tornado");
}

void dragon(Scene& scene) {
  fight(scene, Hero::dragon, 4, 4, 1,
        [&] { return inFlight<vfx_fireball>(scene, 160 * scale) >= 5; });
  scene.shoot("dragon");
}

}  // namespace

Scripts heroScripts() { return {swordsman, ninja, mage, mageIce, mageTornado, dragon}; }

}  // namespace drel
