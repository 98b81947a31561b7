#pragma once

#include <string>

#include "stage/windows/stage_window.h"

namespace drel {

// The card that opens the first stage: it shows the hero's controls on a gamepad and holds the
// stage still until the player closes it, and the fight begins a second later.
class objHowToPlay final : public StageWindow {
 public:
  objHowToPlay() : StageWindow({.pause = true}) {}

 private:
  void create() override;
  void beginStep() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  Hero display = Hero::hero;  // whose page it shows
  Ref<btn_pop_back> bback;
  Picture mui;
  std::string playstring;
};

}  // namespace drel
