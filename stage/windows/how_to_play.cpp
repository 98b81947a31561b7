#include "stage/windows/how_to_play.h"

#include <array>

#include "framework/ui/text.h"
#include "stage/level_controller.h"

namespace drel {
namespace {

// A hero's page: its call to arms, the four controls, and what pad A does for this hero.
void drawPage(Canvas& canvas, Texts& texts, Vec2 at, std::string_view title,
              std::string_view action, double alpha) {
  draw_text_drop(canvas, at - scaled(0, 50), texts.localizedString(title),
                 {.size = 2.75, .alpha = alpha});
  // The left column's labels stand 50 right of their glyphs, the right column's 65.
  const auto control = [&](const Sprite& glyph, Vec2 place, double labelX, std::string_view label) {
    canvas.draw(glyph, at + scaled(place.x, place.y), {.scale = scale});
    draw_text_drop(canvas, at + scaled(labelX, place.y), texts.localizedString(label),
                   {.size = 1.5, .alpha = alpha, .align = Align::left});
  };
  control(spr_gs_ls, {-200, 20}, -150, "move_gs");
  control(spr_gs_y, {75, 20}, 140, "shop_gs");
  control(spr_gs_a, {-200, 110}, -150, action);
  control(spr_gs_start, {75, 110}, 140, "pause_gs");
}

void scp_htpK(Canvas& canvas, Texts& texts, Vec2 at, double alpha) {
  drawPage(canvas, texts, at, "howhero1", "jump_gs", alpha);
}
void scp_htpN(Canvas& canvas, Texts& texts, Vec2 at, double alpha) {
  drawPage(canvas, texts, at, "howninja1", "star_gs", alpha);
}
void scp_htpM(Canvas& canvas, Texts& texts, Vec2 at, double alpha) {
  drawPage(canvas, texts, at, "howmage1", "magic_gs", alpha);
}
void scp_htpD(Canvas& canvas, Texts& texts, Vec2 at, double alpha) {
  drawPage(canvas, texts, at, "howdragon1", "fire_gs", alpha);
}

// By hero, in the order of `Hero`.
constexpr std::array pages{&scp_htpK, &scp_htpN, &scp_htpM, &scp_htpD};

}  // namespace

void objHowToPlay::create() {
  StageWindow::create();
  display = game().gamecharacter;
  // The card writes its own prompt; to the mouse the button shows as a plate while no pad is in
  // use. The card passes pad A on to it, so that a window opened over the card keeps the press.
  bback = addButton<btn_pop_back>(position + scaled(380, 142), [this] { destroy(); });
  bback->text = localizedString("ok_gs");
  bback->hidePrompt();
  bback->answerTo({});
  mui = load(pic_SelectMode_sd);
  playstring = localizedString("play");
}

void objHowToPlay::beginStep() {
  // Covered, the button is hidden and ignores the mouse.
  if (bback) bback->visible = onTop();
}

void objHowToPlay::step() {
  if (bback && onTop() && game().padInUse() && game().pad().released(PadButton::a)) {
    bback->click();
  }
}

void objHowToPlay::draw(Canvas& canvas) {
  canvas.draw(mui, position - scaled(320, 130), {.scale = {1.25, 1.5}});
  pages[static_cast<int>(display) - 1](canvas, game().texts, position, 1);
  drawPrompt(canvas, prompts::stageA, playstring, colours::yellow);
}

void objHowToPlay::destroyed() {
  StageWindow::destroyed();
  send(&p_level_controller::scheduleFight);
}

}  // namespace drel
