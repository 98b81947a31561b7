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
