#pragma once

#include "framework/object.h"

namespace drel {

// A title that grows to full size in a third of a second, stays, and fades away when told.
class GrowingTitle : public Object {
 protected:
  static constexpr Frames beat = 1_s / 3;

  explicit GrowingTitle(const Sprite& title) { sprite = &title; }

  void beginStep() override;
  void draw(Canvas& canvas) override;

  double sc = 0;
  Timer fadeTimer{this, [this] { startfade = true; }};

 private:
  bool startfade = false;
};

// "Fight!": two swords rush in and clash under it.
class obj_fight final : public GrowingTitle {
 public:
  obj_fight() : GrowingTitle(spr_fight) {}

 private:
  void create() override;
  void beginStep() override;
  void draw(Canvas& canvas) override;
  void clash();

  double swordGap_ = 640 * scale;  // from the middle to either sword
  Timer swordTimer{this, [this] { clashTimer.set(beat); }};
  Timer clashTimer{this, [this] { clash(); }};
};

// A sign that is shown and hidden in turn.
class BlinkingSign : public Object {
 protected:
  BlinkingSign(const Sprite& sign, Frames interval);

 private:
  Frames interval_;
  Timer blink{this, [this] {
                visible = !visible;
                blink.set(interval_);
              }};
};

// Points the way out of a cleared section.
class obj_go final : public BlinkingSign {
 public:
  obj_go() : BlinkingSign(spr_go, 0.25_s) {}

 private:
  void create() override { beep.set(1_s); }
  void step() override;

  Timer beep{this, [this] {
               fxPlay(snd_go_beep);
               beep.set(1_s);
             }};
};

// Blinks from the boss's defeat until the stage is left.
class obj_stagecomplete final : public BlinkingSign {
 public:
  obj_stagecomplete() : BlinkingSign(spr_stagecomplete, 0.5_s) {}

 private:
  void create() override { fxPlay(snd_fanfare); }
};

// Looms up before a boss, then spins away.
class obj_boss_warn final : public Object {
  void create() override;
  void step() override;

  double sc = 0;
  double rotspeed = 10;
  Timer untilSpin{this, [] {}};
  Timer untilShrink{this, [] {}};
};

}  // namespace drel
