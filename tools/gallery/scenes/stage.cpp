/*
 * Shoots the moments of a stage, from its opening to its completion. The scripts do not play their
 * way there: they enter the stage, set the game's state or call its controller directly, wait a
 * measured time and shoot. Those about banners and signs start from fighting(), and expect() turns
 * a wait that ran out into an exception, so that no picture is saved of something that never came.
 */
#include <stdexcept>
#include <string>

#include "foes/loot/boss_chest.h"
#include "foes/loot/pickup.h"
#include "foes/spawner.h"
#include "framework/effects/screen_effects.h"
#include "framework/texts.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/scenes/banners.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

void opening(Scene& scene) {
  scene.enterStage(1);
  scene.wait(2_s);
  scene.shoot("opening");
}

// The swordsman in his best armour, on a kill streak, with a level-up waiting and loot at his feet.
void swordsman(Scene& scene) {
  scene.enterStage(2);
  scene.wait(1_s);
  scene.game.destroyAll<p_spawner>();
  p_player& hero = scene.the<p_player>();
  hero.position.x = 800 * scale;
  for (int i = 0; i < 3; ++i) hero.upgradeClassItem();
  for (int i = 0; i < 2; ++i) hero.upgradeWeapon();
  hero.raiseMaxHealth();
  scene.game.health = 9;
  scene.the<p_mobboss>().KoCount = 25;
  scene.game.showLVLup = true;
  hero.becomeInvulnerable();
  double x = 80 * scale;
  // The kinds lie in a row 48 scaled units apart, at 80, 128, 176 and so on. Without sideways
  // speed each one drops in its own column.
  for (const PickupKind& kind : pickupKinds) {
    scene.game.spawn<Pickup>({x, floorY - 100 * scale}, kind).velocity.x = 0;
    x += 48 * scale;
  }
  // Clearing the spawners once is not enough, as new ones may come during the two seconds; they
  // are removed before every tick.
  for (int tick = 0; tick < (2_s).whole(); ++tick) {
    scene.game.destroyAll<p_spawner>();
    scene.tick();
  }
  scene.shoot("swordsman");
}

// The level-up badge in every language, whose word must fit it.
void badges(Scene& scene) {
  for (const Language& language : languages) {
    scene.speak(language.code);
    scene.enterStage(2);
    scene.game.showLVLup = true;
    scene.wait(1_s);
    scene.shoot("badge_" + std::string(language.code));
  }
}

void bossChest(Scene& scene) {
  scene.enterStage(2);
  scene.wait(1_s);
  scene.game.destroyAll<p_spawner>();
  p_player& hero = scene.the<p_player>();
  scene.game.spawn<obj_bosschest>({hero.position.x + 300 * scale, -128 * scale});
  scene.wait(2_s);
  // The chest came in 300 units ahead, so this puts the hero 50 short of it for a second, before
  // he steps back for the shot.
  hero.position.x += 250 * scale;
  scene.wait(1_s);
  hero.position.x -= 250 * scale;
  scene.wait(1_frames);
  scene.shoot("boss_chest");
}

void expect(bool happened, const char* what) {
  if (!happened) throw std::runtime_error(what);
}

// Stage 2 some time into its fight. Nothing hurts the hero, and he does not glow for it.
void fighting(Scene& scene, Frames time) {
  scene.enterStage(2);
  scene.the<p_player>().canhit = false;
  scene.wait(time);
}

// The fight banner holds, its swords crossed, once its flash has gone.
void fightBanner(Scene& scene) {
  fighting(scene, 1_s);
  // The flash must be seen to begin first. A count of zero also holds before it starts, so waiting
  // for that alone could end at once.
  expect(scene.waitUntil([&] { return scene.game.count<vfx_room_flash>() == 1; }, 2_s),
         "the fight banner did not flash");
  expect(scene.waitUntil([&] { return scene.game.count<vfx_room_flash>() == 0; }, 2_s),
         "the flash did not go");
  scene.shoot("fight");
}

void goSign(Scene& scene) {
  fighting(scene, 12_s);
  // Ends the section by hand, so that nobody has to beat its waves.
  scene.the<p_level_controller>().endSection();
  expect(scene.waitFor<obj_go>(2_s), "the way did not open");
  scene.shoot("go");
}

void bossWarning(Scene& scene) {
  fighting(scene, 4_s);
  // Measured from the view's left edge, so the warning stands at the same place in the picture
  // however far the stage has scrolled.
  scene.game.spawn<obj_boss_warn>({scene.game.view.left + 512 * scale, 256 * scale});
  scene.wait(25_frames);
  scene.shoot("boss_warning");
  // shoot() runs a tick of its own, so the second picture comes 13 ticks after the first, not 12.
  scene.wait(12_frames);
  scene.shoot("boss_warning_spinning");
}

void stageComplete(Scene& scene) {
  fighting(scene, 4_s);
  scene.the<p_level_controller>().completeStage();
  scene.wait(0.25_s);
  scene.shoot("complete");
}

}  // namespace

Scripts stageScripts() {
  return {opening, swordsman, badges, bossChest, fightBanner, goSign, bossWarning, stageComplete};
}

}  // namespace drel
