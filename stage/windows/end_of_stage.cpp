#include "stage/windows/end_of_stage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/ui/text.h"
#include "stage/director.h"
#include "stage/level_controller.h"

namespace drel {
namespace {

constexpr std::array<const Sprite*, stageCount> stagePictures{
    &pic_stage_1, &pic_stage_2, &pic_stage_3, &pic_stage_4,
    &pic_stage_5, &pic_stage_6, &pic_stage_7, &pic_stage_8,
};

// The scroll's size once open.
constexpr Scale full{2.1 * scale, 2 * scale};
// Once open, each cap stands this far in from its edge of the view.
constexpr double capInset = 64 * scale;
constexpr Frames fadeTime = 1_s;
constexpr Frames patience = 5_s;  // before it goes on by itself, with no pad to press

// Raises an opacity by a frame's share of its second; true once it is full.
bool brighten(double& opacity) {
  opacity += perFrame(1, fadeTime);
  // Thirty thirtieths fall a hair short of one.
  if (opacity < 1 - 1e-9) return false;
  opacity = 1;
  return true;
}

// The stage's name, with its number above it.
std::string onTwoLines(std::string name) {
  constexpr std::string_view dash = " - ";
  for (auto at = name.find(dash); at != std::string::npos; at = name.find(dash, at + 1)) {
    name.replace(at, dash.size(), 1, Canvas::lineBreak);
  }
  return name;
}

}  // namespace

void wnd_endstage::create() {
  StageWindow::create();
  // The controller has already moved `level` on, and after the last stage back to the first.
  const int won = game().level - 1;
  lvl = won >= 1 && won <= stageCount ? won : stageCount;
  game().logEvent("Open Stage End",
                  {{"Stage", lvl}, {"Character", static_cast<int>(game().gamecharacter)}});

  stg = load(*stagePictures[lvl - 1]);
  playstring = localizedString("gs_continue");

  lbar_s = position.x - 26 * full.x;
  rbar_s = position.x + 26 * full.x;
  const double dist = lbar_s - (game().view.left + capInset);
  const double sp = 24 * scale;
  steps = std::max(1, static_cast<int>(std::ceil(dist / sp)));
  d_step = dist / steps;
  m_scale_step = (full.x - m_scale) / steps;
  fadeTimer.set(1_frames);
}

void wnd_endstage::fadeIn() {
  if (!brighten(opacity_)) return fadeTimer.set(1_frames);
  fxPlay(snd_fanfare);
  unrollTimer.set(0.2_s);
}

void wnd_endstage::unroll() {
  lbar_s -= d_step;
  rbar_s += d_step;
  m_scale += m_scale_step;
  if (++stepcount < steps) return unrollTimer.set(1_frames);
  doOpen = false;
  tallyTimer.set(1_frames);
}

void wnd_endstage::showTally() {
  if (!brighten(t_alpha)) return tallyTimer.set(1_frames);
  awaitPlayer();
}

void wnd_endstage::awaitPlayer() {
  show_continue = game().padInUse();
  if (!show_continue) continueTimer.set(patience);
}

void wnd_endstage::step() {
  // A pause menu over the scroll holds its patience: the player who paused does not come back to
  // find the next stage under way.
  if (game().pause) continueTimer.hold();
  if (!show_continue) return;
  // A pad lost while the window waits leaves it to go on by itself.
  if (!game().padInUse()) return awaitPlayer();
  if (game().pad().released(PadButton::a) && onTop() && !game().pause) {
    show_continue = false;
    continueTimer.set(1_frames);
  }
}

void wnd_endstage::leave() {
  // The pause menu over it may already be on its way out of the stage, to the town or to a
  // restart, and the player's choice stands.
  if (game().leavingRoom()) return;
  send(&p_level_controller::finishStage);
  destroy();
}

void wnd_endstage::draw(Canvas& canvas) {
  const Look scroll{.alpha = opacity_};
  const auto drawCaps = [&](double left, double right) {
    canvas.draw(spr_scroll_cap, {left, position.y}, scroll.scaled({-full.x, full.y}));
    canvas.draw(spr_scroll_cap, {right, position.y}, scroll.scaled(full));
  };
  if (doOpen) {
    canvas.draw(spr_scroll_mid, position, scroll.scaled({m_scale, full.y}));
    drawCaps(lbar_s, rbar_s);
    return;
  }
  canvas.draw(spr_scroll_mid, position, scroll.scaled(full));
  drawCaps(game().view.left + capInset, game().view.left + roomW - capInset);
  if (stg) scpEndStageText(canvas, position, t_alpha, stg);
  if (show_continue) drawPrompt(canvas, prompts::stageA, playstring, colours::yellow);
}

void wnd_endstage::scpEndStageText(Canvas& canvas, Vec2 at, double alpha, const Picture& picture) {
  const Vec2 pictureAt = at - scaled(220, 0);
  const Look pictureLook{.scale = 2 * scale, .alpha = alpha};
  canvas.draw(picture, pictureAt, pictureLook);
  const TextStyle ink{.shadow = colours::darkGrey, .colour = colours::black, .alpha = alpha};

  // A long name shrinks rather than run onto the picture.
  const double pictureRight =
      (*picture).bounds().scaledBy(pictureLook.scale).movedBy(pictureAt).right + 8 * scale;
  TextStyle title = ink;
  title.size = 2.25;
  draw_text_drop_auto(canvas, at - scaled(0, 100),
                      onTwoLines(localizedString("ss" + std::to_string(lvl))), title,
                      2 * (at.x - pictureRight));

  TextStyle number = ink;
  number.size = 1.5;
  number.align = Align::left;
  const auto row = [&](double down, const Sprite& icon, const Look& look, int value) {
    canvas.draw(icon, at + scaled(16, down), look);
    draw_text_drop(canvas, at + scaled(64, down), std::to_string(value), number);
  };
  const p_mobboss* director = find<p_mobboss>();
  row(0, spr_boss_warn, {.scale = 0.45 * scale, .tint = colours::darkGrey, .alpha = alpha},
      director ? director->KoCount + director->KoTotal : 999);
  row(75, spr_gold, {.scale = 0.35 * scale, .alpha = alpha}, game().coins);
  row(150, spr_gem3, {.scale = scale, .tint = colours::magenta, .alpha = alpha}, game().points);
}

}  // namespace drel
