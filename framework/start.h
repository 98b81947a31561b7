#pragma once

#include "framework/object.h"

namespace drel {

// The two splash pictures, behind which the game loads the save and sets itself up.
class _start final : public Object {
  void create() override;
  void roomStart() override;
  void draw(Canvas& canvas) override;

  void setUp();
  void scp_localization_init();
  void showStudio();

  Picture publisher_;
  Picture studio_;
  const Picture* shown_ = nullptr;
  Timer setUpTimer{this, [this] { setUp(); }};
  Timer studioTimer{this, [this] { showStudio(); }};
  Timer menuTimer{this, [this] { game().goToRoom(Room::rm_mainmenu_hd); }};
};

}  // namespace drel
