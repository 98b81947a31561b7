// How a stage ends: victory and the walk-off, or death and revival.
#include "foes/foe.h"
#include "foes/spawner.h"
#include "framework/effects/screen_effects.h"
#include "framework/game_controller.h"
#include "framework/notice.h"
#include "framework/progress.h"
#include "framework/records.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "stage/scenes/banners.h"
#include "stage/windows/end_of_stage.h"
#include "stage/windows/game_over_menu.h"
#include "stage/windows/revive.h"

namespace drel {

void p_level_controller::completeStage() {
  spawn<obj_stagecomplete>({viewCentreX(), 160 * scale});
  scp_update_high_scores(game(), played_);
  send(&_achController::scp_ACH_9, played_);
  playend = played_ >= stageCount;
  game().level = playend ? 1 : played_ + 1;
  if (!playend && game().save.scp_readOption(stageLock(game().level)) != 0) {
    game().save.scp_updateOption(stageLock(game().level), 0);
    announceStageUnlocked(game(), game().level);
  }
  game().saveGame();
}

void p_level_controller::walkOff() {
  player->position.x += 6 * scale;
  isHitting = true;
  if (!player->isPlayingDeath) {
    // The walk is put on once, so that a blow on the way shows its hurt picture for its whole time.
    if (!std::exchange(isWalking, true)) player->setAnimation(Animation::walk);
    if (player->face != 1) player->turnAround();
  }
  if (player->position.x <= sectionCount * sectionWidth + 128 * scale) {
    return walkOffTimer.set(1_frames);
  }
  game().saveGame();
  player->visible = false;
  spawn<wnd_endstage>({viewCentreX(), roomH / 3});
}

void p_level_controller::finishStage() {
  scp_update_high_scores(game(), played_);
  game().points = 0;
  for (const Hero hero : {Hero::hero, Hero::ninja, Hero::mage, Hero::dragon}) {
    game().save.scp_updateOption(heroOption(hero, Stat::Points), 0);
  }
  game().saveGame();
  if (playend) {
    game().goToRoom(Room::rm_ending_hd);
  } else {
    scp_load_level(game());
  }
}

void p_level_controller::loadStage() {
  game().level = played_;
  scp_load_level(game());
}

void p_level_controller::startGameOver() {
  if (std::exchange(game().gameover, true)) return;
  fade = spawn<vfx_screenfade>({}, 0.75, 0.025);
  game().platform.audio().stopMusic();
  fxPlay(snd_game_over);
  gameOverTimer.set(3_s);
  send(&p_spawner::stopSpawning);
  boss->stopTimers();
}

void p_level_controller::openGameOverMenu() {
  // A revive that came first has made the menu needless.
  if (game().gameover) spawn<obj_menu_gameover>({});
}

void p_level_controller::revivePlayer() {
  game().destroyAll<objRevive>();
  game().destroyAll<obj_menu_gameover>();

  game().gameover = false;
  isWalking = false;
  // Whatever window the revive came through, the stage goes on at once.
  game().pause = false;
  isHitting = false;
  fade.destroy();
  send(&_mgc::playStageMusic);
  for (p_bads& foe : game().all<p_bads>()) {
    if (!foe.isMinion) foe.killWithReward();
  }
  spawn<vfx_room_flash>({viewCentreX(), 192 * scale});
  resumeFight();
  isStarted = true;
  respawnTimer.set(9_frames);
}

void p_level_controller::resumeFight() {
  for (p_spawner& spawner : game().all<p_spawner>()) {
    if (!spawner.isMinion) spawner.destroy();
  }
  send(&p_spawner::resumeSpawning);
  // Between two sections it is the end of the scroll that starts the next.
  if (transition == 0) boss->startSection();
}

void p_level_controller::respawnHero() { player->respawn(); }

}  // namespace drel
