/*
 * Shows three heroes and sells them for keys. A portrait's click only passes its number to the
 * popup's show, while the buy button reaches buySelected through actOn, and that is the one place
 * where keys are spent. The lock option in the save is the shared state: buySelected clears it,
 * and the portraits read it at each draw.
 */
#include "menus/town_popups/hire_popup.h"

#include "framework/notice.h"
#include "framework/ui/text.h"

namespace drel {
namespace {

constexpr double textWidth = 700 * scale;  // left of the key counter

}  // namespace

p_hirebutton::p_hirebutton(inn_popup& popup, int tid) : popup_(popup), tid(tid) {}

void p_hirebutton::create() {
  p_menu_button::create();
  text = localizedString(hireling().nameKey);
  color = colours::white;
  picture_ = load(*hireling().picture);
  sprite = hireling().picture;
  look.scale = 1;
}

// Read anew on each call and not kept, so a portrait changes from its price to the check as soon
// as buySelected clears the option. Any value but 0 means not yet hired.
bool p_hirebutton::locked() const { return game().save.scp_readOption(hireling().lock) != 0; }

void p_hirebutton::click() {
  p_menu_button::click();
  if (popup_) popup_->show(tid);
}

void p_hirebutton::draw(Canvas& canvas) {
  canvas.draw(picture_, position);
  draw_text_drop_auto(canvas, position - scaled(0, 160), text, {.size = 2}, drawnSize().x);
  if (locked()) {
    canvas.draw(spr_lock_border, position, {.scale = 2 * scale});
    draw_text_drop(canvas, position + scaled(-50, 85), "x" + std::to_string(hireling().cost),
                   {.size = 2});
    canvas.draw(spr_key_sd, position + scaled(-100, 85), {.scale = scale});
  } else {
    canvas.draw(spr_unlocked_selected, position, {.scale = 2 * scale});
    canvas.draw(spr_check_green_sd, position + scaled(100, -90), {.scale = scale});
  }
}

objInnBuy::objInnBuy(inn_popup& popup) : PopupAction(popup, "buy") {}

void objInnBuy::actOn(p_town_popup& popup, int chosen) {
  // The constructor takes nothing but an inn_popup, and the cast down relies on PopupAction
  // handing back that same popup.
  static_cast<inn_popup&>(popup).buySelected(chosen);
}

void inn_popup::create() {
  p_town_popup::create();
  game().logEvent("Opened Hire");
  title = localizedString("hirecharacter");
  for (int i = 0; i < std::ssize(buttons); ++i) {
    // The portraits stand at -315, 0 and 315 from the centre. Their numbers count from 1, as
    // `selected` does, so buttons[selected - 1] finds the one shown.
    buttons[i] = addChoice<p_hirebutton>(position + scaled(315 * (i - 1), -90), *this, i + 1);
  }
  bbuy = addButton<objInnBuy>(position + scaled(400, 210), *this);
  addCloseButton(position + scaled(400, 300));
  topBox_ = load(pic_Town_large_topbox_UI_main_sd);
  textBox_ = load(pic_Town_textbox_lower_UI_main_sd);
  addPointer(2 * scale);
  refreshDetails();
  applyPopupSelection(1);
}

void inn_popup::refreshDetails() {
  // Keeps both lookups below within their arrays: a selection outside 1 to 3 falls back to the
  // first hero.
  if (selected < 1 || selected > std::ssize(hirelings)) selected = 1;
  if (const p_hirebutton* shown = buttons[selected - 1].get()) pointAt(*shown, 125);
  setDetails(localizedString(hirelings[selected - 1].descriptionKey), "");
}

void inn_popup::buySelected(int tid) {
  if (tid < 1 || tid > std::ssize(hirelings)) return;
  const Hireling& hireling = hirelings[tid - 1];
  Game& live = game();
  // Keys and lock are both tested at the moment of purchase, so a repeated request cannot charge
  // twice. With 30 keys the ninja at 25 leaves 5; a second request finds the lock at 0 and takes
  // nothing. Exactly 25 keys are enough.
  if (live.keys >= hireling.cost && live.save.scp_readOption(hireling.lock) != 0) {
    live.keys -= hireling.cost;
    // Logged after the subtraction, so the event carries the keys that remain.
    live.logEvent(hireling.event, {{"Keys Left", live.keys}});
    live.save.scp_updateOption(hireling.lock, 0);
    // Saves once the key count and the lock have both changed, so that a single call covers
    // payment and hire.
    live.saveGame();
    auto& notice = spawn<objUnlocked>({position.x, 256 * scale});
    notice.what = localizedString(hireling.nameKey);
  }
  refreshDetails();
}

void inn_popup::navigateAccept() {
  if (candraw && bbuy) bbuy->click();
}

void inn_popup::draw(Canvas& canvas) {
  if (!candraw || !topBox_ || !textBox_) return;
  canvas.draw(topBox_, position + scaled(-490, -278), {.scale = 2});
  canvas.draw(textBox_, position + scaled(-490, 78), {.scale = 2});
  canvas.draw(spr_town_keys, position + scaled(384, 155), {.scale = scale});
  canvas.draw(spr_key_sd, position + scaled(320, 124), {.scale = scale});
  drawDetails(canvas, {.bar = &spr_bar_blue,
                       .barY = -330,
                       .textAt = {-110, 110},
                       .textSize = font_scale_small + 0.25,
                       .text2At = {-110, 160},
                       .maxWidth = textWidth});
  draw_text_drop_auto(canvas, position + scaled(400, 120), std::to_string(game().keys),
                      {.size = font_scale_small}, 110 * scale);
}

}  // namespace drel
