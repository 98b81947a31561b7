/*
 * Runs the column of planks, its pad input and the two ways out of the stage. restart() and
 * returnToTown() each ask takesChoices(), record the run in endRun(), then hand leave() the step
 * that changes the stage or room. leave() shuts out further choices, saves, and takes that step at
 * once or, after a death, when leaveTimer runs out.
 */
#include "stage/windows/stage_menu.h"

#include "framework/progress.h"
#include "stage/level_controller.h"

namespace drel {

void MenuPlank::create() {
  p_menu_button::create();
  text = localizedString(textKey_);
}

void MenuPlank::click() {
  if (!visible) return;
  p_menu_button::click();
  act_();
}

void obj_pause_exchange::create() {
  MenuPlank::create();
  delayed.set(0.35_s);
}

void obj_pause_exchange::click() {
  // A click while the timer still runs is dropped, not kept for later.
  if (!delayed.running()) MenuPlank::click();
}

void StageMenu::create() {
  StageWindow::create();
  xbase = viewCentreX();
  mui = load(pic_box_hd);
  boxTimer.set(1_frames);
}

void StageMenu::fadeInBox() {
  boxAlpha += 0.15;
  // One step a frame: six reach 0.9, the seventh 1.05, which is cut to 1 and sets no further
  // timer.
  if (boxAlpha < 1) return boxTimer.set(1_frames);
  boxAlpha = 1;
}

void StageMenu::step() {
  // Read in every step, so that a push of the stick made in a window over this one stays that
  // window's push.
  const std::vector<Direction> steps = latch.read(game().pad());
  if (!readsPad()) return;
  for (const Direction direction : steps) {
    if (direction != Direction::up && direction != Direction::down) continue;
    fxPlay(snd_menu_move);
    selection.move(direction == Direction::up ? -1 : 1);
  }
  const Pad& pad = game().pad();
  // The pad's accept always sounds, though the plank's own click is kept to one each half second.
  if (pad.released(PadButton::a) && selection.selected_button()) {
    fxPlay(snd_click);
    selection.clickSelected();
  }
  // The click above may have closed the menu, as the pause menu's resume does.
  if (alive()) readPad(pad);
}

void StageMenu::draw(Canvas& canvas) {
  canvas.draw(mui, {xbase - 142 * scale, box_.top * scale},
              {.scale = box_.scale, .alpha = boxAlpha});
  drawPrompt(canvas, prompts::stageA, localizedString("accept_gs"));
}

void StageMenu::restart() {
  if (!takesChoices()) return;
  // Comes before leave(), so that the save made there takes in the gold lost to a death.
  endRun(game().gameover ? "Game Over Restart" : "Restart", WithGold::yes);
  leave([this] { send(&p_level_controller::loadStage); });
}

void StageMenu::returnToTown() {
  if (!takesChoices()) return;
  endRun(game().gameover ? "Game Over to Town" : "Return To Town", WithGold::no);
  leave([this] { game().goToRoom(Room::rm_town_hd); });
}

AnalyticsEvent::Values StageMenu::runValues(
    std::initializer_list<std::pair<std::string, int>> more) const {
  AnalyticsEvent::Values values{{"Mode", static_cast<int>(game().gamemode)},
                                {"Character", static_cast<int>(game().gamecharacter)},
                                {"Keys", game().keys}};
  values.insert(values.end(), more);
  return values;
}

void StageMenu::endRun(std::string event, WithGold gold) {
  Game& live = game();
  const bool dead = live.gameover;
  if (dead) scp_update_high_scores(live, stagePlayed());
  // Logged before scp_death(), so the Gold recorded is what the hero had before the loss.
  live.logEvent(std::move(event), gold == WithGold::yes
                                      ? runValues({{"Gold", live.coins}, {"Stage", live.level}})
                                      : runValues({{"Stage", live.level}}));
  if (dead) scp_death(live);
}

std::optional<int> StageMenu::stagePlayed() const {
  const p_level_controller* controller = find<p_level_controller>();
  return controller ? controller->stagePlayed() : std::nullopt;
}

void StageMenu::leave(std::function<void()> way) {
  // Set before the wait, so a second choice in those seconds is turned away and the gold is not
  // cut twice.
  leaving_ = true;
  game().points = 0;
  game().saveGame();
  if (!game().gameover) return way();
  // Kept in a member because the timer calls it after this method has returned.
  way_ = std::move(way);
  leaveTimer.set(2.5_s);
}

}  // namespace drel
