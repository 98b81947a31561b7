/*
 * Trades keys for gold, one key at a time, in a window that opens in the town or over another
 * window in a stage. Mouse and pad meet in the buttons' click, and the convert button calls back
 * into the window, which alone changes the keys and coins. The darkening behind the window is an
 * object of its own, so closing has to fade it out as well as tell the opener.
 */
#include "stage/windows/key_exchange.h"

#include "framework/effects/screen_effects.h"
#include "framework/ui/text.h"

namespace drel {
namespace {

// The exchange's two planks: the pad's glyph on the left of the label.
void drawWithGlyph(Canvas& canvas, const p_menu_button& button, const Sprite& glyph) {
  canvas.draw(*button.sprite, button.position, button.look);
  // Measured from the plank's centre: a plank drawn 400 wide puts its glyph 100 plus 25 scaled
  // units to the left. The label moves 10 to the right to make room.
  const double glyphX = button.drawnSize().x / 4 + 25 * scale;
  canvas.draw(glyph, button.position + Vec2{-glyphX, 4}, button.look);
  draw_text_drop(canvas, button.position + scaled(10, 0), button.text,
                 {colours::darkGrey, button.color, button.font_scale, button.look.alpha});
}

}  // namespace

void objKeyExchange::create() {
  StageWindow::create();
  game().logEvent("Opened Key Exchange");
  // In the stage, in front of the window that it opens over.
  if (!inTown()) depth = depths::window - 11;
  bconvert = addButton<btn_convert>(position, *this);
  bback = addButton<btn_ex_close>(position + scaled(0, 100), *this);
  header = localizedString("moregold");
  fade = spawn<vfx_screenfade>(position, 0.7);
  mui = load(pic_box_hd);
}

void objKeyExchange::convert() {
  Game& live = game();
  // Without a key the trade ends in a sound, so the count cannot go below zero here.
  if (live.keys <= 0) return fxPlay(snd_cancel);
  live.keys -= 1;
  live.coins += goldPerKey;
  // Saved after both changes, so that the save holds the key spent together with the gold gained.
  live.saveGame();
  fxPlay(snd_key);
  live.logEvent("Converted Key to Gold");
}

void objKeyExchange::step() {
  if (!readsPad()) return;
  const Pad& pad = game().pad();
  // If both buttons are released in the same frame, the trade comes before the close.
  if (bconvert && pad.released(PadButton::a)) bconvert->click();
  if (bback && pad.released(PadButton::b)) bback->click();
}

void objKeyExchange::draw(Canvas& canvas) {
  constexpr Scale boxScale{1, 1.25};
  canvas.draw(mui, position - scaled(140, 170), {.scale = boxScale});
  // The sprite's own width serves because the box is stretched in height alone; a horizontal scale
  // other than 1 would have to be applied here too.
  const double boxWidth = pic_box_hd.size.x;
  draw_text_drop_auto(canvas, position - scaled(0, 125), header, {}, boxWidth - 30 * scale);

  const double rate = position.y - 75 * scale;
  const auto at = [&](double x) { return Vec2{position.x + x * scale, rate}; };
  draw_text_drop(canvas, at(-90), "1", {});
  canvas.draw(spr_key_sd, at(-60), {.scale = 0.4 * scale});
  draw_text_drop(canvas, at(-30), "=", {});
  draw_text_drop(canvas, at(20), std::to_string(goldPerKey), {});
  canvas.draw(spr_gold, at(80), {.scale = 0.25 * scale});
  if (inTown()) drawPurse(canvas);
}

void objKeyExchange::drawPurse(Canvas& canvas) const {
  const auto at = [this](double x, double y) { return inView(scaled(x, y)); };
  canvas.draw(spr_town_keys, at(106, 75), {.scale = scale});
  canvas.draw(spr_town_keys, at(106, 150), {.scale = scale});
  canvas.draw(spr_key_sd, at(38, 45), {.scale = {-scale, scale}});
  canvas.draw(spr_gold, at(38, 120), {.scale = {-0.4 * scale, 0.4 * scale}});
  const std::string keys = std::to_string(game().keys);
  const std::string coins = std::to_string(game().coins);
  // Both numbers share one size: with 12345 coins and 7 keys, both shrink to 1.5.
  const double size = keys.size() > 4 || coins.size() > 4 ? 1.5 : 1.75;
  draw_text_drop(canvas, at(85, 45), keys, {.size = size, .align = Align::left});
  draw_text_drop(canvas, at(85, 120), coins, {.size = size, .align = Align::left});
}

void objKeyExchange::destroyed() {
  StageWindow::destroyed();
  // Runs however the window comes to be destroyed, and is skipped if no callback was given.
  if (handBack_) handBack_();
  if (fade) fade->fadeOut();
}

void btn_convert::create() {
  p_menu_button::create();
  text = localizedString("convert");
}

void btn_convert::click() {
  // The button's turn to sound is its turn to trade: the clicks of a quick burst trade one key.
  if (visible && takeSoundTurn() && window_) window_->convert();
}

void btn_convert::mousePress() {
  if (!visible) return;
  // Press and release set fixed values rather than adjust the current ones, so repeated presses
  // cannot make the button grow.
  look.scale = scale + 0.125;
  look.tint = colours::yellow;
}

void btn_convert::mouseRelease() {
  letGo();
  click();
}

// Dragging off the button restores its look without trading.
void btn_convert::mouseLeave() { letGo(); }

void btn_convert::letGo() {
  look.scale = scale;
  look.tint = colours::white;
}

void btn_convert::draw(Canvas& canvas) { drawWithGlyph(canvas, *this, spr_gs_a); }

void btn_ex_close::create() {
  DelayedButton::create();
  // Set after the base's create, so that these values replace any that it chose.
  pictureless = false;
  sprite = &spr_button_hd;
  text = localizedString("close");
}

void btn_ex_close::draw(Canvas& canvas) { drawWithGlyph(canvas, *this, spr_gs_b); }

}  // namespace drel
