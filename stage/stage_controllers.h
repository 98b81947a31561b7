#pragma once

#include "stage/level_controller.h"

namespace drel {

// A stage of the quest.
class obj_level_controller final : public p_level_controller {
  void create() override;
  p_mobboss& setUpMode() override;
};

// A stage of the dragon's rampage.
class obj_rampage_controller final : public p_level_controller {
  p_mobboss& setUpMode() override;
  void startFight() override;
  void reportRampage();

  Timer recordTimer{this, [this] { reportRampage(); }};
};

}  // namespace drel
