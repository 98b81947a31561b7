#pragma once

#include <array>
#include <string>

#include "menus/town_popups/town_popup.h"

namespace drel {

class objStageSelect;

// A stage on the stage select. It is open, for sale (locked, the stage before it open) or disabled
// (locked, and so is the stage before it), as the locks stand at that moment.
class p_stage_select_button final : public p_menu_button {
 public:
  p_stage_select_button(objStageSelect& window, int tid);

  void click() override;

  bool locked() const;
  bool disabled() const;
  // In keys.
  int cost() const;

  const int tid;

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  Ref<objStageSelect> window_;
  Picture picture_;
};

// Buys the stage that was selected at its click; pad A clicks it.
class btn_stage_buy final : public PopupAction {
 public:
  explicit btn_stage_buy(objStageSelect& window);

 private:
  void actOn(p_town_popup& window, int chosen) override;
};

// Plays the stage that was selected at its click; pad A clicks it.
class btn_stage_play final : public PopupAction {
 public:
  explicit btn_stage_play(objStageSelect& window);

 private:
  void actOn(p_town_popup& window, int chosen) override;
};

// Where the player picks one of the eight stages, buys a locked one with keys and starts it. It
// opens on the current stage.
class objStageSelect final : public p_town_popup {
 public:
  void tileClicked(int tid);
  // Buys that stage if it is for sale and the keys suffice.
  void buySelected(int stage);
  void startSelectedStage(int stage);

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  void refreshDetails() override;

  std::array<Ref<p_stage_select_button>, stageCount> tiles;
  Ref<btn_stage_buy> bbuy;
  Ref<btn_stage_play> bplay;
  Picture stage_select;
  Timer refreshTimer{this, [this] { refreshDetails(); }};
};

}  // namespace drel
