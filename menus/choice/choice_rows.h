#pragma once

#include "framework/ui/window.h"

namespace drel {

// One of a row's three offers.
struct Choice {
  const char* name;
  const char* textKey;
  Option lock;
  int mode;  // the `Mode` or `Hero` that it stands for
  const Sprite* picture;
};

// A large picture button. It takes its choice at the click and leads on a moment later.
class ChoiceButton : public p_menu_button {
 public:
  ChoiceButton(const Choice& its, Frames delay, std::function<void()> leadOn)
      : choice(its), delay_(delay), leadOnTimer{this, std::move(leadOn)} {}

  void click() override;

  const Choice& choice;

 protected:
  void create() override;
  void draw(Canvas& canvas) override;

  virtual void choose() = 0;
  virtual void refuse() { fxPlay(snd_cancel); }

  bool locked = false;
  // Nothing shows in its first frame, while its row is still being put up.
  bool candraw = false;
  double nameGap = 21;  // between the top of the button and its name, in half-size units

 private:
  Picture spr;
  Frames delay_;
  Timer leadOnTimer;
  Timer drawTimer{this, [this] { candraw = true; }};
};

// Chooses a mode.
class p_btn_mode final : public ChoiceButton {
 public:
  using ChoiceButton::ChoiceButton;

 private:
  void create() override;
  void choose() override;
  void refuse() override;
};

// Chooses a hero, and shows that hero's level.
class p_btn_character final : public ChoiceButton {
 public:
  using ChoiceButton::ChoiceButton;

 private:
  void create() override;
  void choose() override { game().chooseHero(static_cast<Hero>(choice.mode)); }
  void draw(Canvas& canvas) override;

  int level = 0;  // as saved, counted from 0
};

// A row of three choices, stepped through in any direction. Its opener says what follows a choice
// (`gamemode` or `gamecharacter` holds it by then) and adds the way back where the row keeps it.
class obj_cm_switch : public p_MenuBacks {
 public:
  using p_MenuBacks::addButton;

  void navigate(Direction direction) override;
  Vec2 backPlace() const { return backPlace_; }

 protected:
  obj_cm_switch(const char* titleKey, const Sprite& bar, Vec2 backPlace, Frames delay,
                std::function<void()> chosen)
      : titleKey_(titleKey),
        bar_(bar),
        backPlace_(backPlace),
        delay_(delay),
        chosen_(std::move(chosen)) {}

  template <class ButtonType>
  void offer(const std::array<Choice, 3>& choices);
  void draw(Canvas& canvas) override;

 private:
  const char* titleKey_;
  const Sprite& bar_;
  Vec2 backPlace_;
  Frames delay_;
  std::function<void()> chosen_;
  Picture mui;
};

// Slayer, quest or rampage.
class objModeButtons final : public obj_cm_switch {
 public:
  explicit objModeButtons(std::function<void()> chosen)
      : obj_cm_switch("selectmode", spr_bar_red, {roomW - 125 * scale, roomH - 90 * scale}, 0.5_s,
                      std::move(chosen)) {}

 private:
  void create() override;
};

// The hero, the ninja or the mage.
class objCharacterButtons final : public obj_cm_switch {
 public:
  objCharacterButtons(Frames delay, std::function<void()> chosen)
      : obj_cm_switch("selectcharacter", spr_bar_blue, {roomW - 120 * scale, roomH - 90 * scale},
                      delay, std::move(chosen)) {}

 private:
  void create() override;
};

}  // namespace drel
