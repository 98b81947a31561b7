#include "stage/windows/merchant.h"

#include <algorithm>

#include "framework/effects/screen_effects.h"
#include "framework/ui/text.h"
#include "stage/player.h"
#include "stage/windows/key_exchange.h"
#include "stage/windows/stage_menu.h"

namespace drel {
namespace {

// The tiles' places across the shelf, from the shop's centre.
constexpr std::array<double, 6> columns{-410, -255, -90, 90, 255, 410};

constexpr Scale pictureScale{1.125, 0.95};

// How far a name or price may reach from its tile, and how near the window's edge, whose inner
// border stands 470 from the shop's centre.
constexpr double slotReach = 64;
constexpr double shelfEnd = 458;

}  // namespace

void p_btn_merchant::create() {
  Button::create();
  const Offer offer = offerOf(tid, game());
  text = offer.name;
  desc = offer.desc;
  cost = offer.cost;
  sold_out = offer.soldOut;
  sprite = offer.picture;
  look.scale = offer.pictureScale;
  animationSpeed = 0;
  text2 = withNumber(localizedString("m_gold"), cost);
  text3 = localizedString("gs_sold_out");
}

void p_btn_merchant::click() {
  if (!visible) return;
  Button::click();
  if (!sold_out && shop_) shop_->selectOrBuy(*this);
}

void p_btn_merchant::draw(Canvas& canvas) {
  Button::draw(canvas);
  // The slot under the tile, moved in from the window's edge where the end tiles would meet it.
  const obj_merchant_ui* shop = shop_.get();
  const double centre = shop ? shop->position.x : position.x;
  // The bubble's picture is drawn smaller than the others, and its texts may run wider.
  const double reach = (tid == Ware::bubble ? 2 * slotReach : slotReach) * look.scale.x;
  double left = position.x - reach;
  double right = position.x + reach;
  const double inward = std::max(0.0, right - (centre + shelfEnd * scale)) -
                        std::max(0.0, (centre - shelfEnd * scale) - left);
  left -= inward;
  right -= inward;
  const auto write = [&](Vec2 at, const std::string& line, const TextStyle& style) {
    draw_text_drop_between(canvas, at, line, style, left, right);
  };
  const TextStyle name{.size = 1.65};
  if (sold_out) {
    write(position + scaled(0, 64), text3, name);
  } else {
    write(position + scaled(0, 64), text, name);
    if (cost > 0) write(position + scaled(0, 96), text2, {.size = 1.25});
  }
  if (shop_ && shop_->lastselected == tid) canvas.draw(spr_m_selected, position, {.scale = scale});
}

void btn_merchant_exit::create() {
  p_btn_merchant::create();
  pictureless = true;
  sprite = &spr_plate;
  look.scale = scale;
  text = localizedString("back");
}

void obj_merchant_ui::create() {
  game().logEvent("Open Merchant");
  StageWindow::create();
  mui = load(pic_HUD_merchantUI_hd);
  position.x = viewCentreX();

  const std::array<Ware, 6> shelf = shelfOf(game().gamecharacter);
  for (std::size_t i = 0; i < shelf.size(); ++i) {
    tiles[i] = addChoice<p_btn_merchant>({position.x + columns[i] * scale, position.y + 28 * scale},
                                         *this, shelf[i]);
  }
  b7 = addButton<btn_merchant_exit>(position + scaled(380, -90), *this);
  // It shows once the player has found the key exchange by the pad's X.
  b8 = addButton<obj_pause_exchange>(position + scaled(300, -200), [this] { openKeyExchange(); });
  b8->visible = false;
  fade = spawn<vfx_screenfade>(position, 0.7);

  selection.applySelection(1);
  describe(*tiles[0]);
}

void obj_merchant_ui::describe(const p_btn_merchant& tile) {
  lastselected = tile.tid;
  const SplitText lines = splitAtLineBreak(tile.desc);
  text = lines.first;
  text2 = lines.rest;
  // A tap moves the gamepad's choice there too.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i].get() == &tile) selection.applySelection(static_cast<int>(i) + 1);
  }
}

void obj_merchant_ui::selectOrBuy(p_btn_merchant& tile) {
  const bool second = buy && lastselected == tile.tid;
  buy = true;
  if (!second) return describe(tile);
  if (tile.tid == Ware::exit) return destroy();
  purchase(tile);
}

void obj_merchant_ui::purchase(p_btn_merchant& tile) {
  Game& live = game();
  p_player* player = find<p_player>();
  if (!player || live.coins < tile.cost) return fxPlay(snd_cancel);
  live.coins -= tile.cost;
  fxPlay(snd_click);
  const char* event = deliver(tile.tid, live, *player);
  live.logEvent(event, {{"Character", static_cast<int>(live.gamecharacter)},
                        {"Keys", live.keys},
                        {"Gold", live.coins},
                        {"Level", live.lvl}});
  live.saveGame();
  for (const Ref<p_btn_merchant>& each : tiles) {
    if (each && each->tid == tile.tid) each->sold_out = true;
  }
}

void obj_merchant_ui::openKeyExchange() {
  exchange = spawn<objKeyExchange>({viewCentreX(), roomH / 3});
}

void obj_merchant_ui::step() {
  const bool padIsOurs = stepAlongRow(latch, [this] {
    for (const Ref<p_btn_merchant>& tile : tiles) {
      if (tile && tile.get() == selection.selected_button()) describe(*tile);
    }
  });
  if (!padIsOurs) return;
  const Pad& pad = game().pad();
  if (pad.released(PadButton::a) || pad.released(PadButton::start)) padBuy();
  if (!alive()) return;
  if (pad.released(PadButton::b) || pad.released(PadButton::select)) {
    // As a tap on the way out would, and then the second tap at once.
    if (b7) b7->click();
    fxPlay(snd_cancel);
    if (alive()) destroy();
    return;
  }
  if (pad.released(PadButton::x)) openKeyExchange();
}

void obj_merchant_ui::padBuy() {
  for (const Ref<p_btn_merchant>& tile : tiles) {
    if (!tile || tile.get() != selection.selected_button()) continue;
    describe(*tile);
    buy = true;
    tile->click();
    // Sounds whether it bought, was refused or is sold out.
    fxPlay(snd_click);
    return;
  }
}

void obj_merchant_ui::draw(Canvas& canvas) {
  canvas.draw(mui, position - scaled(485, 150), {.scale = pictureScale});
  const double textWidth = pic_HUD_merchantUI_hd.size.x - 230 * scale;
  const Vec2 at = position - scaled(400, 90);
  draw_text_drop_auto(canvas, at, text, {.size = 1.7, .align = Align::left}, textWidth);
  draw_text_drop_auto(canvas, at + scaled(0, 40), text2, {.size = 1.3, .align = Align::left},
                      textWidth);
  drawPrompt(canvas, prompts::stageA, localizedString("buy"));
  drawPrompt(canvas, prompts::stageB, localizedString("back"));
  drawPrompt(canvas, prompts::stageX, localizedString("moregold"));
}

void obj_merchant_ui::destroyed() {
  StageWindow::destroyed();
  exchange.destroy();
  if (fade) fade->fadeOut();
}

}  // namespace drel
