#include "framework/notice.h"
#include "framework/progress.h"
#include "framework/records.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// Shoots the notice that was just posted, and takes it down to make way for the next.
void shootNotice(Scene& scene, const std::string& name) {
  scene.tick(2);
  scene.shoot(name);
  scene.the<objUnlocked>().destroy();
}

void messages(Scene& scene) {
  scene.enterStage(2);
  Game& game = scene.game;
  announceStageUnlocked(game, 3);
  shootNotice(scene, "stage");
  scpLockedBoss(game, 3);
  shootNotice(scene, "boss");
  scpLockedPrompt(game, game.texts.localizedString("ad9"));
  shootNotice(scene, "slayer");
  scpLockedPrompt(game, game.texts.localizedString("gs_pad_connect"));
  shootNotice(scene, "gamepad");
  game.setStat(Stat::Coins, 4800);
  scp_death(game);
  shootNotice(scene, "gold_lost");
}

void record(Scene& scene) {
  scene.enterStage(2);
  scene.the<_achController>().report(Deed::rampage, 1);
  scene.wait(0.75_s);
  shootNotice(scene, "record");
}

}  // namespace

Scripts noticeScripts() { return {messages, record}; }

}  // namespace drel
