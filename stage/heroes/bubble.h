#pragma once

#include "stage/heroes/spells.h"

namespace drel {

// The mage's bubble shield in any of its phases. It hurts the foes that it touches.
class Bubble : public Spell {
 protected:
  Bubble(const Sprite& picture, Colour tint) : Spell(picture, 2) { look.tint = tint; }
  void endStep() override {}
};

// The bubble as it grows; it will be held for `time`.
class obj_bub_start final : public Bubble {
 public:
  explicit obj_bub_start(Frames time) : Bubble(spr_bubble_grow_hd, colours::cyan), time_(time) {}

 private:
  void create() override { fxPlay(snd_bubble); }
  void animationEnd() override;

  Frames time_;
};

// The bubble around the mage, turning from cyan to red as its time runs out.
class obj_bub2 final : public Bubble {
 public:
  explicit obj_bub2(Frames time) : Bubble(spr_bubble_hd, colours::cyan), time_(time) {}

 private:
  void create() override;
  void endStep() override;
  void collapse();

  Frames time_;
  double redness = 0;  // from the cyan of a new bubble to the red of one about to burst
  Timer life{this, [this] { collapse(); }};
};

// The bubble as it collapses.
class obj_bub_end final : public Bubble {
 public:
  obj_bub_end() : Bubble(spr_bubble_grow_hd, colours::red) {}

 private:
  void create() override;

  Timer life{this, [this] { destroy(); }};
};

}  // namespace drel
