#pragma once

#include <string>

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

  // The choice shown, counted from 1.
  int selected = 1;

  void navigate(Direction direction) override;
  // Nothing: what buys reads pad A itself.
  void navigateAccept() override {}
  // Shows that choice: the gamepad's selection follows it, and so do the texts and the pointer.
  void show(int index);

 protected:
  // Where a popup writes its title and the two lines of what it shows.
  struct DetailsLayout {
    const Sprite* bar;  // the ribbon under the title
    double barY;        // from the popup's middle, in half-size units
    Vec2 textAt;        // the highlighted line, likewise
    double textSize;
    Vec2 text2At;  // the line below it
    double maxWidth;
  };

  void create() override;
  void roomEnd() override { destroy(); }

  // The texts and the pointer for `selected`.
  virtual void refreshDetails() {}
  // `heading` is highlighted above `body`. A heading with a line break keeps what stands before it,
  // and what follows takes the body's place.
  void setDetails(const std::string& heading, const std::string& body);
  // The title on its ribbon, and the two lines below.
  void drawDetails(Canvas& canvas, const DetailsLayout& layout) const;

  // Selects the choice of that index, counted round the ends, and clicks it unless `is_bank`.
  void applyPopupSelection(int index);
  // Its close button, which reads pad B and closes it a quarter second after the click.
  btn_pop_back& addCloseButton(Vec2 at);
  // The pointer, over the choices, at that scale.
  void addPointer(Scale size);
  // Puts the pointer that far left of a choice, in half-size units.
  void pointAt(const Object& choice, double gap);

  bool is_bank = false;  // the bank's selection only points: a pack sold takes a click on it
  int rowStep = 1;       // how far up and down step: a row's length in a grid
  // True from its second frame on. No press counts before: the press that opened it is not meant
  // for it. Most popups draw nothing before either.
  bool candraw = false;

  std::string title;
  std::string text;
  std::string text2;

 private:
  Ref<objPointerSmall> point;
  Timer drawTimer{this, [this] { candraw = true; }};
};

// A button of a popup that acts a quarter second after its click on the choice that was shown at
// the click, whatever is shown by then. Hidden, it ignores every click.
class PopupAction : public DelayedButton {
 public:
  void click() override;

 protected:
  PopupAction(p_town_popup& popup, const char* textKey) : popup_(popup), textKey_(textKey) {}

  void create() override;
  void act() final;
  virtual void actOn(p_town_popup& popup, int chosen) = 0;

 private:
  Ref<p_town_popup> popup_;
  const char* textKey_;
  int chosen_ = 1;
};

}  // namespace drel
