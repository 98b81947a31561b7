#pragma once

#include "stage/scenes/banners.h"
#include "stage/windows/stage_menu.h"

namespace drel {

class objKeyExchange;
class obj_pause_resume;
class vfx_screenfade;

// The pause menu's title. It blinks, and hides while a window covers its menu.
class obj_pause final : public BlinkingSign {
 public:
  explicit obj_pause(const StageWindow& menu) : BlinkingSign(spr_pause, 0.5_s), menu_(menu) {}

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  Ref<const StageWindow> menu_;
};

// The pause menu: the fight stands still while the player chooses to resume it, to start the
// stage again, to go to the town or to trade keys for gold.
class obj_menu_pause final : public StageMenu {
 public:
  obj_menu_pause() : StageMenu({.pause = true}, {183, {1, 1.25}}) {}

  // Resumes the fight. The pause keys do nothing while the shop is open over the menu, nor once
  // the stage is being left.
  void dismiss();
  void openKeyExchange();

 private:
  void create() override;
  void readPad(const Pad& pad) override;
  void destroyed() override;

  Ref<obj_pause> bp;  // the title
  Ref<obj_pause_resume> br;
  Ref<vfx_screenfade> fade;
  Ref<objKeyExchange> exchange;
};

// "Resume": back to the fight.
class obj_pause_resume final : public MenuPlank {
 public:
  explicit obj_pause_resume(obj_menu_pause& menu)
      : MenuPlank("resume", [&menu] { menu.dismiss(); }) {}
};

}  // namespace drel
