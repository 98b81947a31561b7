#pragma once

#include <optional>

#include "framework/running_stage.h"
#include "stage/arena.h"

namespace drel {

class p_mobboss;
class p_player;
class vfx_screenfade;

// Runs a stage from its opening to the walk-off: sets the scene, passes the player's commands to
// the hero, leads from section to section, and sees to victory, death and revival.
class p_level_controller : public Object, public RunningStage {
 public:
  void moveLeft() { move(-1); }
  void moveRight() { move(1); }
  // What letting go of a direction does.
  void setPlayerIdle();
  void useAction();
  void openPauseMenu() override;
  // Keyboard and mouse do not pause on the way between two sections.
  void pauseWithinSection() {
    if (transition == 0) openPauseMenu();
  }

  // The fight begins one `stageStartDelay` from now.
  void scheduleFight() { fightTimer.set(stageStartDelay); }
  void endSection();
  void advanceAfterMarker();

  void completeStage();
  // The boss's chest has given its last drop.
  void scheduleWalkOff() { walkOffTimer.set(4_s); }
  void finishStage();
  // Starts the stage being played over again.
  virtual void loadStage();

  void startGameOver();
  void revivePlayer();

  void protectHero() override;
  void sprayReward(Vec2 at, bool lastDrop) override;

  // The stage being played, which `level` no longer tells once its boss has fallen. None in the
  // arena.
  virtual std::optional<int> stagePlayed() const { return played_; }

  int stage = 1;       // the section being fought; 0 on the way to the next
  int transition = 0;  // the section that is being left, or 0

 protected:
  static constexpr Frames stageStartDelay = 1_s;

  void create() override;
  void beginStep() override;
  void step() override;

  // Makes the mode's backdrop and director, and tells the analytics.
  virtual p_mobboss& setUpMode() = 0;
  virtual void startFight();
  // Gets the spawners and the director going again after a revive.
  virtual void resumeFight();

  Ref<p_mobboss> boss;

 private:
  bool acceptsCommands() const { return !isHitting && !game().pause && !game().gameover; }
  double borderAhead() const { return transition * sectionWidth; }
  void createHero();
  void buildWall(double x);
  void move(int direction);
  void checkLevel();
  void openWay();
  void scroll();
  void endScroll();
  void marchRight();
  void walkOff();
  void openGameOverMenu();
  void respawnHero();

  Ref<p_player> player;
  Ref<vfx_screenfade> fade;
  int played_ = 1;
  bool isWalking = false;
  bool isHitting = false;  // the controller, not the player, moves the hero
  bool isStarted = false;
  bool playend = false;

  Timer scrollTimer{this, [this] { scroll(); }};
  Timer fightTimer{this, [this] { startFight(); }};
  Timer walkOffTimer{this, [this] { walkOff(); }};
  Timer gameOverTimer{this, [this] { openGameOverMenu(); }};
  Timer respawnTimer{this, [this] { respawnHero(); }};
};

// The unseen marker of a section's end: it holds the next step back for a second, paused or not.
class obj_merchant final : public Object {
  void create() override { life.set(1_s); }
  void destroyed() override { send(&p_level_controller::advanceAfterMarker); }

  Timer life{this, [this] { destroy(); }};
};

}  // namespace drel
