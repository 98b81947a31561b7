/*
 * Opens the town's popups in the room's centre, and none while another is open or the stage select
 * is due. The stage select goes through a short-lived object that holds the delay; its mere
 * existence is what marks the window as pending.
 */
#include "menus/town_popups/popups.h"

#include "menus/town_popups/boards.h"
#include "menus/town_popups/hire_popup.h"
#include "menus/town_popups/key_bank.h"
#include "menus/town_popups/stage_select.h"

namespace drel {
namespace {

// The stage select on its way: it opens three frames after it was last asked for, once.
class StageSelectOpening final : public Object {
 public:
  void restart() { openTimer.set(3_frames); }

 private:
  void roomEnd() override { destroy(); }
  void open() {
    if (!game().find<objStageSelect>()) spawn<objStageSelect>(roomCentre);
    destroy();
  }

  Timer openTimer{this, [this] { open(); }};
};

// One popup at a time.
template <class Popup>
void open(Game& game) {
  if (!popupOpen(game)) game.spawn<Popup>(roomCentre);
}

}  // namespace

void openStageSelect(Game& game) {
  // Tests for an open popup only, not popupOpen: that would also refuse while an opening is
  // pending, and a repeated request has to reach restart to begin the three frames again.
  if (game.find<p_town_popup>()) return;
  auto* opening = game.find<StageSelectOpening>();
  (opening ? *opening : game.spawn<StageSelectOpening>({})).restart();
}

void openKeyBank(Game& game) { open<bank_popup>(game); }
void openHirePopup(Game& game) { open<inn_popup>(game); }
void openQuestBoard(Game& game) { open<quest_popup>(game); }
void openDeedsBoard(Game& game) { open<deeds_popup>(game); }

bool popupOpen(Game& game) { return game.find<p_town_popup>() || stageSelectOnItsWay(game); }

bool stageSelectOnItsWay(Game& game) { return game.find<StageSelectOpening>() != nullptr; }

}  // namespace drel
