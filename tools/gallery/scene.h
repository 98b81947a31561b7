#pragma once

#include <string>
#include <vector>

#include "runtime/headless/headless_platform.h"
#include "tools/driver/driver.h"

namespace drel {

class Studio;

// A new game, fresh from its start room, before the gallery's camera.
class Scene final : public Driver {
 public:
  Scene(HeadlessPlatform& platform, Studio& studio, std::string prefix)
      : Driver(platform), host(platform), studio_(studio), prefix_(std::move(prefix)) {}

  // Runs one tick and saves its frame as "<area>_<name>.png".
  void shoot(const std::string& name);
  // Changes to the language of "<code>.ini". Call it before opening what is to be shown.
  void speak(std::string_view code);
  // Enters a stage and clicks away its how-to-play card, as a player does before the fight.
  void enterStageToPlay(int stage, Hero hero = Hero::hero);
  // Clicks away the how-to-play card, if it is up, and waits until it has gone.
  void dismissHowToPlay();
  // Fills the hero's hearts again, so that no shot ends in a game over.
  void heal();

  HeadlessPlatform& host;

 private:
  Studio& studio_;
  std::string prefix_;
};

// Each script gets a scene of its own.
using Scripts = std::vector<void (*)(Scene&)>;

Scripts startScripts();
Scripts stageScripts();
Scripts windowScripts();
Scripts heroScripts();
Scripts foeScripts();
Scripts bossScripts();
Scripts menuScripts();
Scripts townScripts();
Scripts noticeScripts();
Scripts buttonScripts();
Scripts popupScripts();
Scripts endingScripts();

}  // namespace drel
