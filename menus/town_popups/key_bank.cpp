/*
 * Sells packs of keys for gold and shows both balances. Each pack's button makes the whole
 * purchase itself: it checks the gold and the room left for keys, takes the price and asks the
 * game controller to grant the pack. The popup lays out the packs and draws the counters from the
 * game's current numbers, so a purchase shows at the next draw.
 */
#include "menus/town_popups/key_bank.h"

#include "framework/game_controller.h"
#include "framework/ui/text.h"
#include "menus/main_menu/menu_controller.h"

namespace drel {
namespace {

constexpr double textWidth = 700 * scale;  // left of the counters

// The counter panel with its icon and the number on it.
void drawCounter(Canvas& canvas, Vec2 panel, const Sprite& icon, Vec2 iconAt, double iconScale,
                 Vec2 numberAt, int number) {
  // The panel is drawn first, so that the icon and the number lie on top of it.
  canvas.draw(spr_town_keys, panel, {.scale = scale});
  canvas.draw(icon, iconAt, {.scale = iconScale});
  draw_text_drop_auto(canvas, numberAt, std::to_string(number),
                      {.size = p_town_popup::font_scale_small}, 110 * scale);
}

}  // namespace

void p_bankbutton::create() {
  p_menu_button::create();
  text = localizedString(pack.nameKey);
  text2 = "#" + std::to_string(pack.gcost) + " " + localizedString("r_gold_h");
  color = colours::white;
  picture_ = load(*pack.picture);
  sprite = pack.picture;
  look.scale = 1;
  font_ = game().platform.video().loadFont("ru.ttf", 48);
}

void p_bankbutton::click() {
  p_menu_button::click();
  // The gold goes only for a pack that is granted whole: the key count stops at its most.
  const bool granted = find<_mgc>() != nullptr &&
                       game().keys + _mgc::keysInPack(pack.keypack_index) <= Counter::most;
  // A balance equal to the price is enough: 2500 gold buys the second pack and leaves 0. With
  // 2499, or with no room for the keys, nothing is taken and the cancel sound plays.
  if (game().coins >= pack.gcost && granted) {
    game().coins -= pack.gcost;
    send(&_mgc::grantKeyPack, pack.keypack_index);
  } else {
    fxPlay(snd_cancel);
  }
}

void p_bankbutton::step() {
  // The release of A counts only for the selected pack, and only while the pad is in use.
  if (selected && game().padInUse() && game().pad().released(PadButton::a)) click();
}

void p_bankbutton::draw(Canvas& canvas) {
  canvas.draw(picture_, position);
  const double width = drawnSize().x;
  draw_text_drop_auto(canvas, position + scaled(0, 120), text, {.size = 1.65}, width);
  Canvas priceCanvas = canvas.withFont(*font_);
  draw_text_drop_auto(priceCanvas, position + scaled(0, 135), text2, {.size = 1.65}, width);
  // The bank adds no pointer of its own in create, so the selected pack draws one here, 0.45 of
  // its width left of its centre.
  if (selected) {
    canvas.draw(spr_pointer_small_sd, position - Vec2{0.45 * width, 0}, look.scaled(4));
  }
}

void bank_popup::create() {
  p_town_popup::create();
  game().logEvent("Opened Bank");
  // Set once: this popup has no refreshDetails of its own, and the text is the same for all three
  // packs.
  setDetails(localizedString("keymaster"), "");
  title = localizedString("bank_h");
  box_ = load(pic_Town_keypackagebox_sd);
  textBox_ = load(pic_Town_textbox_lower_UI_main_sd);
  for (int i = 0; i < std::ssize(keyPacks); ++i) {
    addChoice<p_bankbutton>(position + scaled(325 * (i - 1), -135), keyPacks[i]);
  }
  is_bank = true;
  applyPopupSelection(1);
  addCloseButton(position + scaled(400, 315));
}

void bank_popup::draw(Canvas& canvas) {
  if (!candraw || !box_ || !textBox_) return;
  for (const double left : {-490, -160, 170}) {
    canvas.draw(box_, position + scaled(left, -270), {.scale = 2});
  }
  canvas.draw(textBox_, position + scaled(-490, 78), {.scale = 2});
  drawCounter(canvas, position + scaled(384, 155), spr_key_sd, position + scaled(320, 124), scale,
              position + scaled(400, 120), game().keys);
  drawDetails(canvas, {.bar = &spr_bar_red,
                       .barY = -325,
                       .textAt = {-110, 160},
                       .textSize = font_scale_small + 0.25,
                       .text2At = {-110, 190},
                       .maxWidth = textWidth});
  drawCounter(canvas, position + scaled(384, 230), spr_gold, position + scaled(320, 199), scale / 2,
              position + scaled(400, 195), game().coins);
  drawPrompt(canvas, prompts::menuA, localizedString("accept_gs"));
}

// Sent on every destruction, whichever way the popup was closed and whether it stood in the town
// or over the main menu.
void bank_popup::destroyed() { send(&_menuController::returnFromKeyBank); }

}  // namespace drel
