#include "menus/town/buildings.h"

#include <utility>

#include "framework/ui/button.h"
#include "framework/ui/prompt.h"
#include "framework/ui/text.h"
#include "menus/choice/choice_rows.h"
#include "menus/town/town_controller.h"
#include "menus/town_popups/popups.h"
#include "stage/windows/key_exchange.h"

namespace drel {
namespace {

// A board's text is shrunk to fit within it, less this much of its width.
constexpr double boardMargin = 30 * scale;
constexpr double boardTextSize = 1;
// Where the hero, its shadow and the board below them stand from the play spot.
constexpr Vec2 heroPlace = scaled(0, -38);
constexpr Vec2 shadowPlace = scaled(0, 19);
constexpr Vec2 playBoardPlace = scaled(0, 56);
constexpr double heroFrameSpeed = 0.15;

// The town's buttons wait while any window is open, so the exchange needs to hand nothing back.
void openKeyExchange(Game& game) {
  game.spawn<objKeyExchange>(roomCentre, [] {});
}

// In the town a row has no way back of its own: its close button, which reads pad B, closes all
// that the town has open. It writes no prompt, for the row writes its own, and its plate for the
// mouse names the way as that prompt does.
void closeByTheTown(Game& game, obj_cm_switch& row) {
  auto& close = row.addButton<btn_pop_back>(
      roomCentre + scaled(400, 320), [&game] { game.send(&_townController::closeAllPopups); });
  close.hidePrompt();
  close.text = game.texts.localizedString("back");
}

void openModeRow(Game& game) {
  auto& row = game.spawn<objModeButtons>(roomCentre, [&game] {
    if (game.gamemode == Mode::slayer) {
      game.goToRoom(Room::rm_slayer_hd);
      game.logEvent("Town to Game");
    } else {
      // The stage select follows, and the town rests until it is closed.
      game.send(&_townController::openStageSelect);
      game.destroyAll<objModeButtons>();
    }
  });
  closeByTheTown(game, row);
}

void openHeroRow(Game& game) {
  auto& row = game.spawn<objCharacterButtons>(roomCentre, 3_frames, [&game] {
    // The row goes quietly, and the chosen hero is the one who stands in the town.
    for (btn_pop_back& close : game.all<btn_pop_back>()) {
      close.mute = true;
      close.click();
    }
  });
  closeByTheTown(game, row);
}

// A name board, as the buildings, the play spot and the road out show it.
void drawBoard(Canvas& canvas, Vec2 at, Scale size, std::string_view text) {
  canvas.draw(spr_town_label, at, {.scale = size});
  draw_text_drop_auto(
      canvas, at, text,
      {.shadow = colours::darkGrey, .colour = colours::black, .size = boardTextSize},
      spr_town_label.size.x * size.x - boardMargin);
}

const Sprite& standingFigure(Hero hero) {
  switch (hero) {
    case Hero::ninja:
      return spr_ninja_idle;
    case Hero::mage:
      return spr_mage_idle;
    default:
      // The dragon plays only rampage, and in the town the hero stands for it.
      return spr_hero_idle;
  }
}

}  // namespace

void openTownWindow(Game& game, TownWindow window) {
  switch (window) {
    case TownWindow::heroRow:
      return openHeroRow(game);
    case TownWindow::modeRow:
      return openModeRow(game);
    case TownWindow::deedsBoard:
      return openDeedsBoard(game);
    case TownWindow::keyExchange:
      return openKeyExchange(game);
    case TownWindow::keyBank:
      return openKeyBank(game);
    case TownWindow::hirePopup:
      return openHirePopup(game);
    case TownWindow::questBoard:
      return openQuestBoard(game);
  }
}

bool townUsable(Game& game) { return !popupOpen(game) && game.find<p_window>() == nullptr; }

void p_town_button::create() {
  clickable = true;
  look.scale = scale;
  depth = depths::foreground - 5;
}

void p_town_button::click() {
  if (!cando() || !visible || cansound.running()) return;
  fxPlay(snd_click, 0);
  cansound.set(0.5_s);
}

void TownOpener::click() {
  if (!cando()) return;
  p_town_button::click();
  openTownWindow(game(), opens_);
}

void TownBuilding::create() {
  depth = depths::scenery;
  sprite = plan.picture;
  spawn<p_click>(position, plan);
  look.scale = Scale(scale) * plan.pictureFactors;
}

void p_click::create() {
  TownOpener::create();
  mask = &spr_town_hit;
  look.scale = Scale(scale) * plan.hitFactors;
  position += scaled(plan.hitOffset.x, plan.hitOffset.y);
}

void TownLabel::create() {
  TownOpener::create();
  sprite = &spr_town_label;
  look.scale = {scale * plan.widthFactor, scale};
  text = localizedString(plan.textKey);
}

void TownLabel::draw(Canvas& canvas) {
  drawBoard(canvas, position, look.scale, text);
  if (!selected || !cando()) return;
  const double side = plan.pointerOnRight ? 1 : -1;
  Look pointer = look;
  if (plan.pointerOnRight) pointer.scale.x = -pointer.scale.x;
  canvas.draw(spr_pointer_small_sd, position + Vec2{side * 0.45 * drawnSize().x, 0}, pointer);
}

void btn_adventure::create() {
  TownOpener::create();
  depth = depths::hero;
  mask = &spr_town_stand;
  look.scale = 2 * scale;
}

void btn_adventure::step() {
  const int frames = standingFigure(game().gamecharacter).frames;
  heroFrame_ = std::fmod(heroFrame_ + heroFrameSpeed, frames);
}

void btn_adventure::draw(Canvas& canvas) {
  canvas.draw(spr_player_shadow, position + shadowPlace, {.scale = scale / 1.25});
  canvas.draw(standingFigure(game().gamecharacter), position + heroPlace,
              {.frame = heroFrame_, .scale = scale});
  // A gamepad has Start for this; the mouse needs to see that the hero is the way to play.
  if (!game().padInUse())
    drawBoard(canvas, position + playBoardPlace, scale, localizedString("play"));
  if (!cando()) return;
  drawPrompt(canvas, prompts::menuA, localizedString("accept_gs"));
  drawPrompt(canvas, prompts::menuB, localizedString("menu"));
  drawPrompt(canvas, prompts::menuStart, localizedString("play"));
}

void btn_exit::create() {
  p_town_button::create();
  sprite = &spr_town_label;
}

void btn_exit::click() {
  if (!cando()) return;
  p_town_button::click();
  delay.set(0.25_s);
}

void btn_exit::leave() {
  if (std::exchange(do_once, true)) return;
  game().goToRoom(Room::rm_mainmenu_hd);
  game().logEvent("Town to Main Menu");
}

// A gamepad leaves by B or Select; the mouse needs to see where the road out is.
void btn_exit::draw(Canvas& canvas) {
  if (!game().padInUse()) drawBoard(canvas, position, look.scale, localizedString("menu"));
}

}  // namespace drel
