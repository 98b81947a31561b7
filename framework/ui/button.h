#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "framework/object.h"
#include "framework/ui/prompt.h"

namespace drel {

// Anything that can be clicked, by the mouse or by a gamepad's selection.
class Button : public Object {
 public:
  // Plays the click sound, at most once in half a second. A child calls it first and then acts.
  virtual void click();

  std::string text;
  bool selected = false;
  bool mute = false;

  // A button without a picture shows itself only as this gamepad prompt on the bottom line or,
  // with none, not at all (its window writes the prompt). A player without a gamepad would then
  // not see the way on, so while no gamepad is in use such a button also shows a plate labelled
  // with its `text` on its click area, which stays where the button stands.
  bool pictureless = false;
  std::optional<Prompt> prompt;

 protected:
  void create() override;
  void mouseRelease() override { click(); }
  void roomEnd() override { destroy(); }
  // Its picture, or its prompt and plate. A child that draws more calls this first.
  void draw(Canvas& canvas) override;

  // True at most once in half a second.
  bool takeSoundTurn();
  // The pointer at its left edge, if it is the gamepad's selection.
  void drawPointer(Canvas& canvas) const;
  Vec2 pointerPlace() const;

 private:
  void drawPlate(Canvas& canvas) const;

  Timer cansound{this, [] {}};
};

// The labelled plank of the menus and windows.
class p_menu_button : public Button {
 public:
  double font_scale = 1;
  Colour color = colours::black;
  int vine = 1;  // the ornament, 1 to 5; any other is none

 protected:
  void create() override;
  void draw(Canvas& canvas) override;
  // How far right of the middle the label may reach; a switch on the plank's end keeps it shorter.
  virtual double labelReach() const;
  // How far from the middle a label may reach at either end of the plank.
  double labelMargin() const;
};

// A button that fades in.
class p_fadebutton : public p_menu_button {
 protected:
  void create() override;
  void step() override;
};

// A button that changes the screen, and so acts a quarter second after its click has sounded.
// It has no picture: it shows as its gamepad prompt, if it has one, and to the mouse as a plate.
class DelayedButton : public p_menu_button {
 public:
  // Ignored while the button is hidden. Another click within the delay starts it over.
  void click() override;
  // The gamepad buttons whose release clicks it.
  void answerTo(std::initializer_list<PadButton> buttons) { padButtons_ = buttons; }

 protected:
  virtual void act() = 0;

  void create() override;
  void step() override;

 private:
  std::vector<PadButton> padButtons_;
  Timer delay{this, [this] { act(); }};
};

// The close button of the town's popups and of the how-to-play card.
class btn_pop_back final : public DelayedButton {
 public:
  explicit btn_pop_back(std::function<void()> close) : close_(std::move(close)) {}

  // For a window that writes the prompt itself: the button is then only its silent plate.
  void hidePrompt();

 private:
  void create() override;
  void act() override { close_(); }

  std::function<void()> close_;
};

}  // namespace drel
