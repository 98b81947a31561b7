#include "foes/loot/boss_chest.h"
#include "foes/loot/pickup.h"
#include "foes/spawner.h"
#include "stage/director.h"
#include "stage/player.h"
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
  for (const PickupKind& kind : pickupKinds) {
    scene.game.spawn<Pickup>({x, floorY - 100 * scale}, kind).velocity.x = 0;
    x += 48 * scale;
  }
  for (int tick = 0; tick < (2_s).whole(); ++tick) {
    scene.game.destroyAll<p_spawner>();
    scene.tick();
  }
  scene.shoot("swordsman");
}

// The longest word on the level-up badge must still fit it.
void badgeInRussian(Scene& scene) {
  scene.speak("ru");
  scene.enterStage(2);
  scene.game.showLVLup = true;
  scene.wait(1_s);
  scene.shoot("badge_ru");
}

void bossChest(Scene& scene) {
  scene.enterStage(2);
  scene.wait(1_s);
  scene.game.destroyAll<p_spawner>();
  p_player& hero = scene.the<p_player>();
  scene.game.spawn<obj_bosschest>({hero.position.x + 300 * scale, -128 * scale});
  scene.wait(2_s);
  hero.position.x += 250 * scale;
  scene.wait(1_s);
  hero.position.x -= 250 * scale;
  scene.wait(1_frames);
  scene.shoot("boss_chest");
}

}  // namespace

Scripts stageScripts() { return {opening, swordsman, badgeInRussian, bossChest}; }

}  // namespace drel
