#include <stdexcept>

#include "framework/effects/screen_effects.h"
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
  expect(scene.waitUntil([&] { return scene.game.count<vfx_room_flash>() == 1; }, 2_s),
         "the fight banner did not flash");
  expect(scene.waitUntil([&] { return scene.game.count<vfx_room_flash>() == 0; }, 2_s),
         "the flash did not go");
  scene.shoot("fight");
}

void goSign(Scene& scene) {
  fighting(scene, 12_s);
  scene.the<p_level_controller>().endSection();
  expect(scene.waitFor<obj_go>(2_s), "the way did not open");
  scene.shoot("go");
}

void bossWarning(Scene& scene) {
  fighting(scene, 4_s);
  scene.game.spawn<obj_boss_warn>({scene.game.view.left + 512 * scale, 256 * scale});
  scene.wait(25_frames);
  scene.shoot("boss_warning");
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

Scripts stageScripts() { return {opening, fightBanner, goSign, bossWarning, stageComplete}; }

}  // namespace drel
