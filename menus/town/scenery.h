#pragma once

#include "framework/object.h"

namespace drel {

// The square behind the buildings: sky, the town wall, the cobbles and the townsfolk.
class town_background final : public Object {
  void create() override;
  void draw(Canvas& canvas) override { canvas.draw(picture_, position); }

  Picture picture_;
};

// The two houses nearest to the eye, and the dark bar along the bottom on which the prompts stand.
class town_forground final : public Object {
  void create() override;
  void draw(Canvas& canvas) override;

  Picture house_;
  Picture cottage_;
};

// Puts up all that stands in the town from its start: the scenery, the six buildings with their
// boards, the hero and the road out.
void buildTownSquare(Game& game);

}  // namespace drel
