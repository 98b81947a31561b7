#pragma once

#include "framework/object.h"

namespace drel {

// The main menu's walkers keep to this line, between the two rows of trees.
inline constexpr double menuFloorY = 1376;
// Far enough past the room's ends that walkers enter and leave out of sight.
inline constexpr double menuFloorLeft = -512;
inline constexpr double menuFloorRight = 2560;

// The morning valley between the castle and the dragon's mountain, behind everything in the menu.
class MenuBackdrop final : public Object {
  void create() override;
  void draw(Canvas& canvas) override;

  Picture picture_;
};

// The row of trees behind the walkers. It puts up the row in front of them too.
class mm_background final : public Object {
  void create() override;
  void draw(Canvas& canvas) override { canvas.draw(picture_, position); }

  Picture picture_;
};

// The row of trees in front of the walkers.
class mm_foreground final : public Object {
  void create() override;
  void draw(Canvas& canvas) override { canvas.draw(picture_, position); }

  Picture picture_;
};

// The game's name over the main buttons. Clicking it only makes a sound.
class p_logo final : public Object {
  void create() override;
  void mouseRelease() override;
};

// The wooden post on which the main buttons hang.
class obj_post final : public Object {
  void create() override;
};

// Puts up the scenery that stands in the menu from its start.
void buildMenuScenery(Game& game);

}  // namespace drel
