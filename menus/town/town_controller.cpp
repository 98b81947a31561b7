#include "menus/town/town_controller.h"

#include "framework/game_controller.h"
#include "menus/town_popups/popups.h"

namespace drel {

void _townController::create() {
  send(&_mgc::playTownMusic);
  PadNavigation::create();
  // A pad taken up later drives the windows, but the boards wait for the next visit.
  if (game().platform.supportsGamepads() && game().padInUse()) spawn<town_pad>({});
}

void _townController::closeAllPopups() { game().destroyAll<NavigablePanel>(); }

// The popups keep the stage select's delay, so that the town counts it as open from the request.
void _townController::openStageSelect() { drel::openStageSelect(game()); }

bool _townController::stageSelectPending() const { return stageSelectOnItsWay(game()); }

// Whatever is open takes the steps; while nothing is, the town pad does.
void _townController::navigate(Direction direction) {
  fxPlay(snd_menu_move);
  for (NavigablePanel& panel : game().all<NavigablePanel>()) panel.navigate(direction);
  for (town_pad& pad : game().all<town_pad>()) pad.navigate(direction);
}

void _townController::navigateAccept() {
  fxPlay(snd_click);
  for (NavigablePanel& panel : game().all<NavigablePanel>()) panel.navigateAccept();
  for (town_pad& pad : game().all<town_pad>()) pad.padAccept();
}

// With something open, B reaches its close button, which reads the pad itself.
void _townController::navigateBack() {
  fxPlay(snd_cancel);
  if (!townUsable(game())) return;
  if (btn_exit* exit = game().find<btn_exit>()) exit->click();
}

void _townController::step() {
  PadNavigation::step();
  const Pad& pad = game().pad();
  if (pad.released(PadButton::a)) navigateAccept();
  if (pad.released(PadButton::b)) navigateBack();
  if (pad.released(PadButton::start)) {
    if (btn_adventure* spot = game().find<btn_adventure>()) spot->click();
  }
  if (pad.released(PadButton::select)) {
    if (btn_exit* exit = game().find<btn_exit>()) exit->click();
  }
}

// These leave whatever is open.
void _townController::readKeys() {
  const auto& keys = game().input.keys();
  if (keys.pressed(Key::m) || keys.pressed(Key::backspace) || keys.released(Key::escape)) {
    game().goToRoom(Room::rm_mainmenu_hd);
  }
}

void town_pad::create() {
  applyPadSelection();
  again.set(5_frames);
}

void town_pad::move(int steps) {
  if (!townUsable(game())) return;
  button_index_ = (button_index_ - 1 + steps + button_count) % button_count + 1;
  applyPadSelection();
}

void town_pad::padAccept() {
  if (!townUsable(game())) return;
  if (TownLabel* chosen = board(button_index_)) chosen->click();
}

void town_pad::applyPadSelection() {
  TownLabel* chosen = board(button_index_);
  if (last_selected_button) last_selected_button->selected = false;
  last_selected_button = chosen ? Ref(*chosen) : Ref<TownLabel>();
  if (chosen) chosen->selected = true;
}

TownLabel* town_pad::board(int index) {
  for (TownLabel& label : game().all<TownLabel>()) {
    if (label.plan.padPosition == index) return &label;
  }
  return nullptr;
}

}  // namespace drel
