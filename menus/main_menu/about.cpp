/*
 * Runs the credits scroll as a chain of stages. In each moving stage, `step` calls a method that
 * shifts a value a little per tick until it reaches its bound; `after` then names the next stage
 * and the pause before it. `open` waits for the back button's message, after which the scroll
 * closes in reverse order, and `leave` brings the menu back and destroys the window. `draw` only
 * reads these values, and `doOpen` decides whether it shows the moving scroll or the open page.
 */
#include "menus/main_menu/about.h"

#include <cmath>

#include "framework/ui/text.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/scenery.h"

namespace drel {
namespace {

// The logo lies behind the rolled scroll and on its open page.
constexpr int scrollDepth = depths::window - 20;
// A smaller depth lies nearer the front.
constexpr int logoBehindScroll = scrollDepth + 25;
constexpr int logoOnPage = scrollDepth - 50;

// Each fade takes a second.
constexpr double fadeStep = perFrame(1, 1_s);
// Must equal the starting value of `m_scale`, or the middle would not end at `fullWidth`.
constexpr double rolledWidth = 0.25;
// Where the caps stand when the scroll is open, from the room's edges.
constexpr double capInset = 64 * scale;
constexpr double widestStep = 12 * scale;

struct PageText {
  const char* key;
  const char* secondKey;  // joined to the first by a blank
  Vec2 offset;            // from the scroll's middle, in half-size units
  double size;
};

constexpr PageText pageTexts[]{
    {"quimbly", nullptr, {-192, -114}, 1.65},
    {"dev", "studio", {192, -114}, 1.65},
    {"quimblyweb", nullptr, {-192, -66}, 0.75},
    {"studioweb", nullptr, {198, -66}, 0.75},
    {"producer", nullptr, {-192, 30}, 0.85},
    {"producer_text", nullptr, {-192, 86}, 0.75},
    {"worldbuilder", nullptr, {192, -24}, 0.85},
    {"worldbuilder_text", nullptr, {192, 12}, 0.75},
    {"art", nullptr, {192, 68}, 0.85},
    {"art_text", nullptr, {192, 120}, 0.75},
    {"music_credit", "music_credit_text", {0, 180}, 0.75},
    {"quimblycopy", nullptr, {0, 234}, 0.75},
};
// A column of the page, so that no text of any language runs off the parchment.
constexpr double columnWidth = 380 * scale;

}  // namespace

void btn_about_back::create() {
  DelayedButton::create();
  text = localizedString("back");
  answerTo({PadButton::a, PadButton::start});
}

void btn_about_back::act() {
  send(&wnd_about::closeScroll);
  // The window lives on while it closes, and its parts with it, so the button removes itself.
  destroy();
}

// The prompt names what A does; the mouse sees a plate with the way back.
void btn_about_back::draw(Canvas& canvas) {
  drawPrompt(canvas, prompts::menuA, localizedString("accept_gs"));
  DelayedButton::draw(canvas);
}

void wnd_about::create() {
  p_window::create();
  depth = scrollDepth;
  game().logEvent("Open About");
  for (obj_post& post : game().all<obj_post>()) post.visible = false;
  lbar_s = roomW / 2 - 26 * fullWidth;
  rbar_s = roomW / 2 + 26 * fullWidth;
  const double dist = lbar_s - capInset;
  // Rounding up keeps each step within `widestStep` and still brings the caps to their places: 100
  // units at no more than 12 take 9 steps of about 11.1.
  steps = static_cast<int>(std::ceil(dist / widestStep));
  d_step = dist / steps;
  m_scale_step = (fullWidth - rolledWidth) / steps;
  putLogo(false);
  after(1_frames, Stage::fadingIn);
}

void wnd_about::closeScroll() {
  // `after` changes the stage at once, so a second call, or one before the page is open, does
  // nothing.
  if (stage_ == Stage::open) after(1_frames, Stage::hidingPage);
}

void wnd_about::after(Frames time, Stage next) {
  stage_ = next;
  moving_ = false;
  wait.set(time);
}

void wnd_about::putLogo(bool onPage) {
  for (p_logo& logo : game().all<p_logo>()) logo.depth = onPage ? logoOnPage : logoBehindScroll;
}

void wnd_about::step() {
  if (!moving_) return;
  switch (stage_) {
    case Stage::fadingIn:
      return fadeIn();
    case Stage::unrolling:
      return unroll();
    case Stage::showingPage:
      return showPage();
    case Stage::open:
      return;
    case Stage::hidingPage:
      return hidePage();
    case Stage::rollingUp:
      return rollUp();
    case Stage::fadingOut:
      return fadeOut();
    case Stage::faded:
      return leave();
  }
}

void wnd_about::fadeIn() {
  alpha += fadeStep;
  if (alpha >= 1) {
    // The sum may overshoot, so it is set to its bound.
    alpha = 1;
    after(0.2_s, Stage::unrolling);
  }
}

void wnd_about::unroll() {
  lbar_s -= d_step;
  rbar_s += d_step;
  m_scale += m_scale_step;
  if (++stepcount < steps) return;
  // By now the caps have reached the places where the open page draws them, so the switch does not
  // show as a jump.
  doOpen = false;
  putLogo(true);
  after(1_frames, Stage::showingPage);
}

void wnd_about::showPage() {
  t_alpha += fadeStep;
  if (t_alpha < 1) return;
  t_alpha = 1;
  bback = addButton<btn_about_back>({roomW / 2, position.y + 320 * scale});
  after({}, Stage::open);
}

void wnd_about::hidePage() {
  t_alpha -= fadeStep;
  if (t_alpha > 0) return;
  t_alpha = 0;
  // The page text must be gone first, for the rolled scroll is drawn without it. The caps still
  // stand where `unroll` left them.
  doOpen = true;
  putLogo(false);
  after(1_frames, Stage::rollingUp);
}

// It rolls one step further than it unrolled, and so ends a little narrower than it began.
void wnd_about::rollUp() {
  lbar_s += d_step;
  rbar_s -= d_step;
  m_scale -= m_scale_step;
  // `stepcount` starts at `steps`: from 9 it gets to -1 in ten calls.
  if (--stepcount < 0) after(0.2_s, Stage::fadingOut);
}

void wnd_about::fadeOut() {
  alpha -= fadeStep;
  if (alpha > 0) return;
  alpha = 0;
  after(1_frames, Stage::faded);
}

void wnd_about::leave() {
  send(&_menuController::showMainButtons);
  for (obj_post& post : game().all<obj_post>()) post.visible = true;
  destroy();
}

// An advertisement falls due as the credits close.
void wnd_about::destroyed() {
  // Set before the message goes out, so that it already holds when the menu is asked to show the
  // advertisement.
  game().showAd = true;
  send(&_menuController::showPendingAd);
}

void wnd_about::draw(Canvas& canvas) {
  const Vec2 middle = position;
  const Look look{.scale = {fullWidth, height}, .alpha = alpha};
  // One sprite serves both ends; a negative x scale flips it for the left.
  const Look mirrored{.scale = {-fullWidth, height}, .alpha = alpha};
  if (doOpen) {
    // Only the middle changes its width; the caps keep theirs and move.
    canvas.draw(spr_scroll_mid, middle, {.scale = {m_scale, height}, .alpha = alpha});
    canvas.draw(spr_scroll_cap, {lbar_s, middle.y}, mirrored);
    canvas.draw(spr_scroll_cap, {rbar_s, middle.y}, look);
    return;
  }
  canvas.draw(spr_scroll_mid, middle, look);
  canvas.draw(spr_scroll_cap, {capInset, middle.y}, mirrored);
  canvas.draw(spr_scroll_cap, {roomW - capInset, middle.y}, look);
  scpAboutText(canvas, t_alpha);
}

void wnd_about::scpAboutText(Canvas& canvas, double opacity) const {
  canvas.draw(spr_publisher_sm, position + scaled(-250, -206), {.scale = scale, .alpha = opacity});
  canvas.draw(spr_studio_sm, position + scaled(230, -206), {.scale = scale, .alpha = opacity});
  for (const PageText& item : pageTexts) {
    std::string text = localizedString(item.key);
    if (item.secondKey) text += " " + localizedString(item.secondKey);
    // A text centred on the page has the room of both columns. A column's text at 192 with 380 to
    // fill reaches from 2 to 382 at most, so the columns stay apart.
    draw_text_drop_auto(canvas, position + scaled(item.offset.x, item.offset.y), text,
                        {.shadow = colours::darkGrey,
                         .colour = colours::black,
                         .size = item.size,
                         .alpha = opacity},
                        item.offset.x == 0 ? 2 * columnWidth : columnWidth);
  }
}

}  // namespace drel
