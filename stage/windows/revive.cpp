/*
 * Sells one revive, for gold or for keys. A click on either button only starts its timer; when
 * that runs out, pay() checks the window's `paid` flag and the purse, takes the price, saves, and
 * sends revivePlayer to the level controller. The price is fixed in create(), while affordable()
 * compares it with the purse as it stands at each call.
 */
#include "stage/windows/revive.h"

#include "framework/ui/text.h"
#include "stage/level_controller.h"

namespace drel {

void objRevive::create() {
  StageWindow::create();
  xbase = position.x = viewCentreX();
  game().logEvent("Open Revive");
  addChoice<btn_r_gold>(position - scaled(158, 0), *this);
  addChoice<btn_r_keys>(position + scaled(158, 0), *this);
  addButton<btn_r_back>({xbase, roomH - 280 * scale}, *this);
  mui = load(pic_SelectMode_hd);
  selection.applySelection(1);
}

void objRevive::step() {
  if (!stepAlongRow(latch)) return;
  const Pad& pad = game().pad();
  if (pad.released(PadButton::a) || pad.released(PadButton::start)) selection.clickSelected();
}

void objRevive::draw(Canvas& canvas) {
  canvas.draw(mui, position - scaled(330, 180), {.scale = {0.66, 0.85}});
  drawPrompt(canvas, prompts::stageA, localizedString("accept_gs"));
}

void p_button_revive::create() {
  p_menu_button::create();
  sprite = &spr_revive_button;
  look.scale = 2 * scale;
  color = colours::white;
  // Gold is rounded up: 101 coins give (101 + 3) / 4 = 26, and an empty purse gives 0, which
  // counts as affordable.
  cost = price();
  text = withNumber(localizedString(textKey_), cost);
  text2 = localizedString(text2Key_);
}

void p_button_revive::click() {
  if (visible) payTimer.set(0.25_s);
}

void p_button_revive::pay() {
  // Both buttons' timers can run at once; the first to pay sets `paid`, and the other stops here
  // with nothing taken.
  if (!window_ || window_->paid) return;
  if (!affordable()) return fxPlay(snd_cancel, 2);
  window_->paid = true;
  const char* event = takePrice();
  // Saved after the price is taken, so the save holds the smaller purse.
  game().saveGame();
  fxPlay(snd_click);
  game().logEvent(event, {{"Keys", game().keys}, {"Gold", game().coins}, {"Level", game().lvl}});
  send(&p_level_controller::revivePlayer);
}

void p_button_revive::draw(Canvas& canvas) {
  Button::draw(canvas);
  drawPicture(canvas);
  const double clear = drawnSize().y / 2 + 20 * scale;
  draw_text_drop(canvas, position - Vec2{0, clear}, text2, {.colour = color, .size = 2});
  draw_text_drop_auto(canvas, position + Vec2{0, clear}, text, {.colour = color, .size = 1.65},
                      drawnSize().x);
  drawPointer(canvas);
}

const char* btn_r_gold::takePrice() {
  game().coins -= cost;
  return "Bought Revive Gold";
}

void btn_r_gold::drawPicture(Canvas& canvas) const {
  canvas.draw(spr_revive_gold, position, {.scale = 2 * scale});
  if (!affordable()) canvas.draw(spr_skip_quest, position, {.scale = 2 * scale});
}

void btn_r_keys::create() {
  p_button_revive::create();
  spr = load(pic_btn_pack1_hd);
}

const char* btn_r_keys::takePrice() {
  game().keys -= cost;
  return "Bought Revive Keys";
}

void btn_r_keys::drawPicture(Canvas& canvas) const {
  canvas.draw(spr, position, {.scale = scale / 2});
}

void btn_r_back::create() {
  DelayedButton::create();
  text = localizedString("back");
  prompt = prompts::stageB;
  // Added as a button and not as a choice, it stands outside the row the pad steps along; B
  // reaches it instead.
  answerTo({PadButton::b});
}

}  // namespace drel
