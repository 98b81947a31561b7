#pragma once

#include <array>
#include <string>

#include "menus/town_popups/town_popup.h"

namespace drel {

// A hero for hire. Its lock is its hired state: hiring the dragon opens the rampage mode.
struct Hireling {
  const char* name;  // of its button
  const char* nameKey;
  const char* descriptionKey;
  int cost;  // in keys
  Option lock;
  const Sprite* picture;
  const char* event;
};

// By `inn_popup::selected`, counted from 1.
inline constexpr std::array<Hireling, 3> hirelings{{
    {"objInnButtonNinja", "ninja", "ninjaunlock", 25, Option::Lockninja, &pic_btn_play_ninja_hd,
     "Unlock Ninja"},
    {"objInnButtonCaster", "caster", "mageunlock", 25, Option::Lockmage, &pic_btn_play_caster_hd,
     "Unlock Mage"},
    {"objInnButtonDragon", "dragon", "dragonunlock", 50, Option::Lockmode1, &pic_btn_mode_dragon_hd,
     "Unlock Dragon"},
}};

class inn_popup;

// A hero's portrait in the hire popup. A click shows the hero; it never hires.
class p_hirebutton final : public p_menu_button {
 public:
  p_hirebutton(inn_popup& popup, int tid);

  void click() override;
  bool locked() const;

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  const Hireling& hireling() const { return hirelings[tid - 1]; }

  Ref<inn_popup> popup_;
  int tid;
  Picture picture_;
};

// Hires the hero that was shown at its click, a quarter second later.
class objInnBuy final : public PopupAction {
 public:
  explicit objInnBuy(inn_popup& popup);

 private:
  void actOn(p_town_popup& popup, int chosen) override;
};

// The guild's hire popup: keys hire the ninja, the mage and the dragon, who stay hired.
class inn_popup final : public p_town_popup {
 public:
  void buySelected(int tid);
  // A click on the buy button.
  void navigateAccept() override;

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  void refreshDetails() override;

  std::array<Ref<p_hirebutton>, 3> buttons;
  Ref<objInnBuy> bbuy;
  Picture topBox_;
  Picture textBox_;
};

}  // namespace drel
