/*
 * Plays the closing sequence as a chain in which each link starts the next. The scene pans to its
 * first stop and spawns the caption, whose dimmer, once light again, sends continuePan; the second
 * pan brings the closing line and, 3 s later, the fade to black. At full black the title card
 * replaces the scene, and when that card has faded it leads to the main menu. One-frame timers
 * that are set again by their own handlers serve as the loops.
 */
#include "stage/scenes/ending.h"

#include <algorithm>

#include "framework/effects/screen_effects.h"
#include "framework/notice.h"
#include "framework/ui/text.h"

namespace drel {
namespace {

// Fades and pans are added up frame by frame; this keeps the last one from falling a hair short.
constexpr double rounding = 1e-9;

}  // namespace

void obj_Ending::create() {
  depth = depths::backdrop;
  b1 = load(pic_BG_ending_1_hd);
  b2 = load(pic_BG_ending_2_hd);
  text = localizedString("end3");
  game().logEvent("Play Ending", {{"Keys", game().keys},
                                  {"LeveL", game().level},
                                  {"Character", static_cast<int>(game().gamecharacter)}});
  game().saveGame();
  firstPanTimer.set(1.5_s);
}

void obj_Ending::panToCaption() {
  // Setting the timer again makes this run once a frame; at the stop it is left unset, so only one
  // caption is spawned.
  if (game().view.left < firstStop - rounding) {
    game().moveViewTo(game().view.left + step);
    return firstPanTimer.set(1_frames);
  }
  auto& caption = spawn<vfx_screenfadetext>({});
  caption.f_text_head = localizedString("end1");
  caption.f_text = localizedString("end2");
}

void obj_Ending::continuePan() {
  // The same distance as the first pan, but in 1.5 s instead of 4.
  step = perFrame(512 * scale, 1.5_s);
  secondPanTimer.set(0.75_s);
}

void obj_Ending::panHome() {
  const double left = game().view.left + step;
  if (left < lastStop - rounding) {
    game().moveViewTo(left);
    return secondPanTimer.set(1_frames);
  }
  game().moveViewTo(lastStop);
  s_text = true;
  endFadeTimer.set(3_s);
}

void obj_Ending::fadeToBlack() { spawn<vfx_fadeout_end>({}); }

// A pirate's cheer for each press of Space; the cheers wait their turn like any notice.
void obj_Ending::readKeys() {
  if (!game().input.keys().released(Key::space)) return;
  auto& notice = spawn<objUnlocked>(inView(objUnlocked::usualPlace));
  notice.ach = recordCount;  // with the picture and the fanfare of the last record
  notice.what = "YARRRRRR";
  notice.unlocked = "MATEY!";
}

void obj_Ending::draw(Canvas& canvas) {
  canvas.draw(b1, {});
  canvas.draw(b2, {roomW, 0});
  if (!s_text) return;
  draw_text_drop(
      canvas, inView({roomW / 3, roomH - roomH / 4}), text,
      {.shadow = colours::darkGrey, .colour = colours::black, .size = 1.5, .alpha = t_alpha});
  t_alpha = std::min(1.0, t_alpha + perFrame(1, 1_s));
}

// The caption comes and goes as it is drawn, so that it keeps pace with the frames shown.
void vfx_screenfadetext::draw(Canvas& canvas) {
  coverView(canvas, spr_black, f_start);
  const double middle = viewCentreX();
  const double top = game().view.top;
  draw_text_drop(canvas, {middle, top + roomH / 3}, f_text_head, {.size = 2, .alpha = t_alpha});
  draw_text_drop(canvas, {middle, top + roomH / 2}, f_text, {.size = 1.5, .alpha = t_alpha});

  f_start += f_incrament;
  // This branch is met on each drawn frame while the dimmer holds at 0.7, so didit lets the
  // caption start just once.
  if (f_incrament > 0 && f_start >= f_dest - rounding) {
    f_start = f_dest;
    if (!std::exchange(didit, true)) showTimer.set(1_frames);
  } else if (f_incrament < 0 && f_start <= rounding) {
    send(&obj_Ending::continuePan);
    destroy();
  }
}

// The caption rises in 1.5 s, holds for 4 and sinks in 1.5; with the dimmer's own 1.5 s each way,
// the whole takes about 10 s.
void vfx_screenfadetext::showCaption() {
  t_alpha += t_alpha_step;
  if (t_alpha < 1 - rounding) return showTimer.set(1_frames);
  t_alpha = 1;
  holdTimer.set(4_s);
}

void vfx_screenfadetext::hideCaption() {
  t_alpha -= t_alpha_step;
  if (t_alpha > rounding) return hideTimer.set(1_frames);
  t_alpha = 0;
  fadeBack();
}

void vfx_fadeout_end::draw(Canvas& canvas) {
  coverView(canvas, spr_black, f_start);
  f_start += f_incrament;
  if (f_incrament > 0 && f_start >= 1 - rounding) {
    f_start = 1;
    if (std::exchange(didit, true)) return;
    spawn<obj_fight_end>(inView({roomW / 2, roomH / 3}));
    for (obj_Ending& scene : game().all<obj_Ending>()) scene.visible = false;
    liftTimer.set(0.5_s);
  } else if (f_incrament < 0 && f_start <= rounding) {
    destroy();
  }
}

void obj_fight_end::create() {
  depth = depths::banner;
  b1 = load(pic_Drel_text);
  // Counted from here, the first flash comes at 0.67 s, the name at 1.47 s and the second flash at
  // 1.67 s; fading starts at 4.67 s and the card is gone at about 5 s.
  firstFlashTimer.set(beat * 2);
}

void obj_fight_end::flashFirst() {
  spawn<vfx_room_flash>(position);
  nameTimer.set(0.8_s);
  secondFlashTimer.set(1_s);
}

void obj_fight_end::flashSecond() {
  spawn<vfx_room_flash>(position);
  fadeTimer.set(3_s);
}

void obj_fight_end::draw(Canvas& canvas) {
  if (s_text) canvas.draw(b1, position + scaled(0, 180), look.scaled(1.05 * scale * sc));
  GrowingTitle::draw(canvas);
}

void obj_fight_end::roomEnd() {
  // Set before destroy, because destroyed reads it and would otherwise ask for the main menu while
  // the room is already ending.
  roomEnding = true;
  destroy();
}

void obj_fight_end::destroyed() {
  if (!roomEnding) game().goToRoom(Room::rm_mainmenu_hd);
}

}  // namespace drel
