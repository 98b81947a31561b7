/*
 * Shows the stages as tiles, sells the next locked one for keys and starts an open one. `selected`
 * is the stage whose details are shown, while the game's `level` is the stage to be played, and
 * they differ while a locked tile is being looked at. A tile's click goes to tileClicked; the buy
 * and play buttons reach buySelected and startSelectedStage through actOn. Locks are read from the
 * save whenever they are asked for, so tiles and buttons follow a purchase.
 */
#include "menus/town_popups/stage_select.h"

#include "framework/notice.h"
#include "framework/progress.h"
#include "framework/ui/text.h"

namespace drel {
namespace {

constexpr std::array<const Sprite*, stageCount> stagePictures{
    &pic_stage_1, &pic_stage_2, &pic_stage_3, &pic_stage_4,
    &pic_stage_5, &pic_stage_6, &pic_stage_7, &pic_stage_8,
};

// The second stage costs less than the first, which a new game has open.
constexpr std::array<int, stageCount> stagePrices{10, 5, 15, 20, 25, 30, 35, 40};

constexpr int tilesInARow = 4;
// The tiles' columns, from the window's centre.
constexpr std::array<double, tilesInARow> columns{-327, -150, 26, 203};

bool stageLocked(const Game& game, int stage) {
  return game.save.scp_readOption(stageLock(stage)) == 1;
}

}  // namespace

p_stage_select_button::p_stage_select_button(objStageSelect& window, int tid)
    : tid(tid), window_(window) {}

void p_stage_select_button::create() {
  p_menu_button::create();
  text = std::to_string(tid);
  color = colours::white;
  picture_ = load(*stagePictures[tid - 1]);
  sprite = stagePictures[tid - 1];
  look.scale = 2;
}

bool p_stage_select_button::locked() const { return stageLocked(game(), tid); }

bool p_stage_select_button::disabled() const {
  // Stages open in order: a locked stage can be bought only when the one before it is open. With 1
  // to 3 open, stage 4 is for sale and stage 5 is disabled until 4 is bought. The test for tid > 1
  // comes first, so no lock is asked for a stage 0.
  return locked() && tid > 1 && stageLocked(game(), tid - 1);
}

int p_stage_select_button::cost() const { return stagePrices[tid - 1]; }

void p_stage_select_button::click() {
  p_menu_button::click();
  if (window_) window_->tileClicked(tid);
}

void p_stage_select_button::draw(Canvas& canvas) {
  canvas.draw(picture_, position, look);
  draw_text_drop(canvas, position + scaled(48, 48), text, {});
  // Marks the stage that will be played, not the one whose details are shown; clicking a locked
  // tile leaves this mark where it was.
  if (game().level == tid) {
    canvas.draw(spr_stage_selected, position, {.scale = 2});
    canvas.draw(spr_check_green_sd, position + scaled(60, -50), {.scale = 2});
  } else {
    canvas.draw(spr_stage_unselected, position, {.scale = 2});
  }
  if (!locked()) return;
  canvas.draw(spr_stage_locked, position, {.scale = 2});
  if (disabled()) canvas.draw(spr_black, position, {.scale = 4 * scale, .alpha = 0.65});
  draw_text_drop(canvas, position + scaled(20, 80), "x" + std::to_string(cost()), {});
  canvas.draw(spr_key_sd, position + scaled(-20, 80), {.scale = 2});
}

btn_stage_buy::btn_stage_buy(objStageSelect& window) : PopupAction(window, "buy") {
  answerTo({PadButton::a});
}

void btn_stage_buy::actOn(p_town_popup& window, int chosen) {
  // Valid because the constructor takes only an objStageSelect; the play button's cast rests on
  // the same rule.
  static_cast<objStageSelect&>(window).buySelected(chosen);
}

btn_stage_play::btn_stage_play(objStageSelect& window) : PopupAction(window, "play") {
  answerTo({PadButton::a});
}

void btn_stage_play::actOn(p_town_popup& window, int chosen) {
  static_cast<objStageSelect&>(window).startSelectedStage(chosen);
}

void objStageSelect::create() {
  p_town_popup::create();
  title = localizedString("stageselect");
  game().logEvent("Open Stage Select");
  const int current = game().level;
  // refreshDetails indexes the tiles by `selected` without a check, so a level outside 1 to
  // stageCount has to become 1 here.
  selected = current >= 1 && current <= stageCount ? current : 1;
  stage_select = load(pic_stage_select_UI_hd);
  for (int i = 0; i < stageCount; ++i) {
    // Index 5 is column 1 of the second row and gives {-150, 5}. The columns come from a table
    // because their spacing is not even.
    const Vec2 place{columns[i % tilesInARow], i < tilesInARow ? -190.0 : 5.0};
    tiles[i] = addChoice<p_stage_select_button>(position + place * scale, *this, i + 1);
  }
  rowStep = tilesInARow;
  // Buy and play share one place and both answer to pad A, which works because refreshDetails
  // makes at most one of them visible.
  bbuy = addButton<btn_stage_buy>(position + scaled(404, 300), *this);
  bplay = addButton<btn_stage_play>(position + scaled(404, 300), *this);
  btn_pop_back& back = addCloseButton(position + scaled(210, 300));
  back.text = localizedString("back");
  addPointer(2);
  // Has to follow the tiles, both buttons and the pointer: it returns early without a tile or a
  // button, and would leave the details and the buttons' visibility unset.
  refreshDetails();
  position.y += 5 * scale;
  applyPopupSelection(selected);
}

void objStageSelect::tileClicked(int tid) {
  show(tid);
  // A locked stage is shown but not taken as the level, so the earlier choice stays in force until
  // the new stage is bought.
  if (!stageLocked(game(), tid)) game().level = tid;
}

void objStageSelect::refreshDetails() {
  const p_stage_select_button* tile = tiles[selected - 1].get();
  if (!tile || !bbuy || !bplay) return;
  pointAt(*tile, 50);
  const std::string n = std::to_string(selected);
  setDetails(localizedString("ss" + n), localizedString("ss" + n + "d"));
  // A tile is in one of three states: open shows play, locked but next in order shows buy, and
  // disabled shows neither.
  bbuy->visible = tile->locked() && !tile->disabled();
  bplay->visible = !tile->locked();
}

void objStageSelect::buySelected(int stage) {
  const p_stage_select_button* tile = tiles[stage - 1].get();
  Game& live = game();
  // Tests everything again when the purchase is carried out, and does not rely on the button
  // having been visible. With 12 keys, stage 2 at 5 leaves 7 and becomes the level; with 4 keys
  // nothing changes.
  if (tile && tile->locked() && !tile->disabled() && live.keys >= tile->cost()) {
    live.keys -= tile->cost();
    live.save.scp_updateOption(stageLock(stage), 0);
    live.level = stage;
    // Comes after the keys, the lock and the level have changed, so that the one save covers the
    // whole purchase.
    live.saveGame();
    announceStageUnlocked(live, stage);
  }
  refreshTimer.set(4_frames);
}

void objStageSelect::startSelectedStage(int stage) {
  // The curtain is already on its way to the stage.
  if (game().leavingRoom() || stageLocked(game(), stage)) return;
  // scp_load_level is given only the game, so the chosen stage has to be in `level` before the
  // call. The stage passed in counts here, even if `selected` has moved on since the click.
  game().level = stage;
  game().logEvent("Town To Game");
  scp_load_level(game());
}

void objStageSelect::draw(Canvas& canvas) {
  if (!stage_select) return;
  canvas.draw(stage_select, position - scaled(430, 307), {.scale = {1, 1.125}});
  drawDetails(canvas, {.bar = &spr_bar_green,
                       .barY = -350,
                       .textAt = {-115, 200},
                       .textSize = font_scale_small,
                       .text2At = {-115, 250},
                       .maxWidth = 560 * scale});  // left of the key counter
  canvas.draw(spr_town_keys, position + scaled(320, 240), {.scale = 2});
  canvas.draw(spr_key_sd, position + scaled(260, 210), {.scale = 2});
  draw_text_drop_auto(canvas, position + scaled(340, 210), std::to_string(game().keys),
                      {.size = font_scale_small}, 110 * scale);
}

}  // namespace drel
