/*
 * Animates the signs laid over a fight. Each one runs on its own timers from its creation,
 * growing, blinking or spinning without further calls, and the growing titles and the boss warning
 * also destroy themselves once they have faded or shrunk away.
 */
#include "stage/scenes/banners.h"

#include <algorithm>

#include "framework/effects/screen_effects.h"

namespace drel {

void GrowingTitle::beginStep() {
  // The max below brings alpha to exactly 0, so this test ends the title one step later.
  if (look.alpha == 0) return destroy();
  sc = std::min(1.0, sc + perFrame(1, beat));
  if (startfade) look.alpha = std::max(0.0, look.alpha - perFrame(1, beat));
}

void GrowingTitle::draw(Canvas& canvas) {
  canvas.draw(*sprite, position - scaled(5, 0), look.scaled(1.35 * scale * sc));
}

void obj_fight::create() {
  depth = depths::banner;
  swordTimer.set(beat);
}

void obj_fight::beginStep() {
  GrowingTitle::beginStep();
  // The gap falls from 640 to 32 times scale in one beat, and then the swords clash.
  if (clashTimer.running()) swordGap_ -= perFrame(608 * scale, beat);
}

void obj_fight::clash() {
  spawn<vfx_room_flash>(position);
  fadeTimer.set(1_s);
}

void obj_fight::draw(Canvas& canvas) {
  GrowingTitle::draw(canvas);
  if (swordTimer.running()) return;
  for (const double side : {-1, 1}) {
    canvas.draw(spr_logo_sword, position + Vec2{side * swordGap_, 96 * scale},
                look.scaled({-side * scale * sc, scale * sc}));
  }
}

BlinkingSign::BlinkingSign(const Sprite& sign, Frames interval) : interval_(interval) {
  sprite = &sign;
  look.scale = scale;
  depth = depths::banner;
  blink.set(interval);
}

void obj_go::step() {
  if (!game().merchant) return;
  visible = false;
  beep.hold();
}

void obj_boss_warn::create() {
  sprite = &spr_boss_warn;
  look = {.scale = 0, .tint = colours::red};
  depth = depths::banner;
  fxPlay(snd_boss_warning);
  untilSpin.set(1_s);
  untilShrink.set(1.5_s);
}

void obj_boss_warn::step() {
  constexpr double scaleinc = 0.05;
  // Full size is reached in about 20 steps; the shrinking begins 1.5 s after creation.
  sc = untilShrink.running() ? std::min(1.0, sc + scaleinc) : sc - scaleinc;
  if (sc < 0) return destroy();
  look.scale = 3 * scale * sc;
  if (untilSpin.running()) return;
  look.angle += rotspeed;
  rotspeed += 2.5;
}

}  // namespace drel
