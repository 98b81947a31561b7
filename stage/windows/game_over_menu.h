#pragma once

#include "stage/windows/stage_menu.h"

namespace drel {

// The game-over menu, three seconds after the hero's death: the fight goes on behind it, but the
// hero is gone until the player pays to revive him, starts the stage again or goes to the town.
class obj_menu_gameover final : public StageMenu {
 public:
  obj_menu_gameover() : StageMenu({}, {177, {1, 1}}) {}

  void openRevive();

 private:
  void create() override;
  bool takesChoices() const override { return StageMenu::takesChoices() && !poppause; }
  void bringRevive();

  Ref<MenuPlank> br, brs, bt;
  bool poppause = false;  // the revive window is on its way
  Timer reviveTimer{this, [this] { bringRevive(); }};
};

// The game-over menu's title. It fades in, and a click turns and tints it, just for fun.
class obj_gameover final : public Object {
 private:
  void create() override;
  void mouseRelease() override;

  Timer fadeTimer{this, [this] { fadeIn(); }};
  void fadeIn();
};

// "Revive": the way back into the fight, at a price.
class obj_pause_revive final : public MenuPlank {
 public:
  explicit obj_pause_revive(obj_menu_gameover& menu)
      : MenuPlank("revive", [&menu] { menu.openRevive(); }) {}
};

}  // namespace drel
