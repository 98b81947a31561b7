#pragma once

#include "framework/ui/window.h"

namespace drel {

// The small pointer that marks what a popup shows.
class objPointerSmall final : public Object {
 protected:
  void create() override;
};

// A window of the town, in the middle of the room, with a row or a grid of choices that the
// gamepad steps through. Up steps to the next choice and down to the one before: the other way
// round from the menus' panels. Selecting a choice also clicks it, so that it shows its details;
// buying always takes a click of its own.
class p_town_popup : public NavigablePanel {
 public:
  static constexpr double font_scale = 2;          // of the titles
  static constexpr double font_scale_small = 1.1;  // of the texts

  void navigate(Direction direction) override;
  // Nothing: what buys reads pad A itself.
  void navigateAccept() override {}

 protected:
  void create() override;
  void roomEnd() override { destroy(); }

  // Selects the choice of that index, counted round the ends, and clicks it unless `is_bank`.
  void applyPopupSelection(int index);
  // The gamepad's selection follows a choice clicked with the mouse.
  void follow(int index) { selection.applySelection(index); }
  // Its close button, which reads pad B and closes it a quarter second after the click.
  btn_pop_back& addCloseButton(Vec2 at);
  // The pointer, over the choices.
  objPointerSmall& addPointer();

  bool is_bank = false;  // the bank's selection only points: a pack sold takes a click on it
  int rowStep = 1;       // how far up and down step: a row's length in a grid
  // True from its second frame on. No press counts before: the press that opened it is not meant
  // for it. Most popups draw nothing before either.
  bool candraw = false;

 private:
  Timer drawTimer{this, [this] { candraw = true; }};
};

}  // namespace drel
