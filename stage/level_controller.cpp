// The stage controller's set-up, input and sections. How a stage ends is in level_outcome.cpp.
#include "stage/level_controller.h"

#include <algorithm>

#include "foes/foe.h"
#include "foes/loot/dispenser.h"
#include "framework/effects/floating_text.h"
#include "framework/effects/puffs.h"
#include "framework/game_controller.h"
#include "framework/records.h"
#include "stage/director.h"
#include "stage/heroes/dragon.h"
#include "stage/heroes/hero.h"
#include "stage/heroes/mage.h"
#include "stage/heroes/ninja.h"
#include "stage/input/controls.h"
#include "stage/scenes/banners.h"
#include "stage/windows/how_to_play.h"
#include "stage/windows/pause_menu.h"

namespace drel {
namespace {

constexpr int xpPerLevel = 1000;
constexpr double catchupspeed = 12 * scale;
constexpr double buffer = 36 * scale;       // short of the border, where the scroll takes over
constexpr double entryDepth = 128 * scale;  // past the border, where the scroll leaves the hero

}  // namespace

void p_level_controller::create() {
  played_ = game().level;
  spawn<obj_lootboss>({});
  // Must precede `createHero`, since the heroes choose weapon and armour by their stored stats.
  game().scp_loadHeroData();
  createHero();
  // Both ends count, so there is one wall more than there are sections.
  for (int border = 0; border <= sectionCount; ++border) buildWall(border * sectionWidth);
  if (game().level == 1) {
    spawn<objHowToPlay>(inView({roomW / 2, roomH / 3}));
  } else {
    scheduleFight();
  }
  // `startFight` uses `boss` unchecked, so a fight scheduled above must not begin before this
  // assignment.
  boss = setUpMode();
  game().saveGame();
  send(&_mgc::playStageMusic);
}

void p_level_controller::createHero() {
  constexpr Vec2 start = scaled(64, 478);
  switch (game().gamecharacter) {
    case Hero::hero:
      player = spawn<obj_hero>(start);
      break;
    case Hero::ninja:
      player = spawn<obj_ninja>(start);
      break;
    case Hero::mage:
      player = spawn<obj_mage>(start);
      break;
    case Hero::dragon:
      player = spawn<obj_dragon>(scaled(92, 458));
      break;
  }
}

void p_level_controller::buildWall(double x) { spawn<obj_lvl_wall>({x, 256 * scale}); }

void p_level_controller::startFight() {
  spawn<obj_fight>({viewCentreX(), 192 * scale});
  boss->startSection();
  isStarted = true;
}

void p_level_controller::beginStep() {
  if (game().pause) scrollTimer.hold();
  // The scroll is held only by the pause, not by the hero's death: `scroll` carries a fallen hero
  // along.
  if (game().pause || player->isPlayingDeath) walkOffTimer.hold();
}

void p_level_controller::step() {
  if (isStarted) checkLevel();
}

void p_level_controller::checkLevel() {
  // The integer division drops the remainder: 2999 xp is level 2. A jump over several levels, say
  // from 1 to 3, is announced and reported once, with the level reached.
  if (game().lvl == game().xp / xpPerLevel) return;
  game().lvl = game().xp / xpPerLevel;
  fxPlay(snd_level_up);
  spawn<vfx_level_up>(player->position, *player);
  spawn<vfx_floating_text>(player->position - scaled(0, 64), localizedString("levelup"),
                           colours::darkGreen);
  send(&_achController::report, Deed::heroLevel, game().lvl);
  game().showLVLup = true;
}

void p_level_controller::move(int direction) {
  if (!acceptsCommands() || player->isPlayingDeath) return;
  // The command arrives on every tick of a held key, but the animation is set only on the first.
  if (!std::exchange(isWalking, true)) player->setAnimation(Animation::walk);
  if (player->face != direction) player->turnAround();

  const double shortOfBorder = borderAhead() - player->position.x;
  if (direction < 0) {
    if (transition == 0 || shortOfBorder > 0) player->walkLeft();
  } else if (transition == 0 || shortOfBorder > buffer) {
    player->walkRight();
  } else {
    scrollTimer.set(1_frames);
    game().destroyAll<obj_go>();
  }
}

void p_level_controller::setPlayerIdle() {
  // The idle animation would replace that of his death.
  if (player->isPlayingDeath) return;
  isWalking = false;
  player->setAnimation(Animation::idle);
}

void p_level_controller::useAction() {
  if (acceptsCommands() && !player->isPlayingDeath) player->performAction();
}

void p_level_controller::openPauseMenu() {
  if (game().gameover || game().pause) return;
  spawn<obj_menu_pause>({});
}

void p_level_controller::endSection() {
  if (stage == 1) spawn<obj_merchant>({});
  if (stage == 2) openWay();
}

void p_level_controller::advanceAfterMarker() {
  if (stage == 1) {
    openWay();
  } else {
    boss->bringBoss();
  }
}

void p_level_controller::openWay() {
  // Stage 0 marks the time between sections, while `transition` remembers the one just left.
  // Leaving stage 1 gives transition 1 and stage 0; `endScroll` then makes them 0 and 2.
  transition = std::exchange(stage, 0);
  spawn<obj_go>({borderAhead() - 150 * scale, roomH / 4});
  for (obj_lvl_wall& wall : game().all<obj_lvl_wall>()) {
    // An exact comparison of doubles, so `borderAhead` must return the very value with which the
    // wall was built, not one that is merely close.
    if (wall.position.x == borderAhead()) wall.destroy();
  }
}

void p_level_controller::scroll() {
  if (game().view.left >= borderAhead()) return endScroll();
  isHitting = true;
  // The cap makes the view stop exactly on the border, however the step of `catchupspeed` divides
  // the distance; the next call then ends the scroll.
  game().moveViewTo(std::min(game().view.left + catchupspeed, borderAhead()));

  if (player->position.x < borderAhead() + entryDepth) {
    marchRight();
    player->walkRight();
  } else if (player->animation == Animation::walk && player->notDragon()) {
    setPlayerIdle();
  }
  // A hero who has fallen on the way is carried along.
  player->position.x = std::max(player->position.x, game().view.left + entryDepth);
  // Each step arms the next one, which keeps the scroll going without further commands from the
  // player.
  scrollTimer.set(1_frames);
}

void p_level_controller::marchRight() {
  if (player->isPlayingDeath) return;
  if (player->animation != Animation::walk) player->setAnimation(Animation::walk);
  if (player->face != 1) player->turnAround();
}

void p_level_controller::endScroll() {
  buildWall(borderAhead());
  // Foes left behind the new wall are marked; for those ahead the mark is cleared.
  for (p_bads& foe : game().all<p_bads>()) foe.shutOut = foe.position.x < borderAhead();
  stage = std::exchange(transition, 0) + 1;
  isHitting = false;
  // The desktop buttons keep a position in the room, so they must be placed anew once the view has
  // moved.
  send(&obj_gamepad::reanchorPcButtons);
  scheduleFight();
}

void p_level_controller::protectHero() { player->becomeInvulnerable(); }

void p_level_controller::sprayReward(Vec2 at, bool lastDrop) {
  constexpr DropWeights reward{50, 0, 100, 0, 0, 50, 50, 50, 50, 50, 225, 300, 75, 75, 0};
  // Received by the `obj_lootboss` that `create` spawned; the weights are the same for every
  // reward.
  send(&obj_lootboss::sprayDrop, reward, at, lastDrop);
}

}  // namespace drel
