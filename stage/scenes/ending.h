#pragma once

#include <string>

#include "stage/scenes/banners.h"

namespace drel {

// The journey home after the dragon falls: the camera pans from the sleeping mountain along the
// road to the town, a caption tells what happened, and a closing line sees the heroes home.
class obj_Ending final : public Object {
 public:
  // How far the view has to go: first to the middle of the road, then onto the second picture.
  static constexpr double firstStop = 512 * scale;
  static constexpr double lastStop = 1024 * scale;

  // Pans the rest of the way once the caption has gone.
  void continuePan();

 private:
  void create() override;
  void readKeys() override;
  void draw(Canvas& canvas) override;
  void roomEnd() override { destroy(); }

  void panToCaption();
  void panHome();
  void fadeToBlack();

  Picture b1;
  Picture b2;
  double step = perFrame(512 * scale, 4_s);  // of the view, in room units per frame
  std::string text;                          // the closing line
  bool s_text = false;                       // it shows
  double t_alpha = 0;                        // its opacity
  Timer firstPanTimer{this, [this] { panToCaption(); }};
  Timer secondPanTimer{this, [this] { panHome(); }};
  Timer endFadeTimer{this, [this] { fadeToBlack(); }};
};

// Dims the picture and writes the caption's two lines over it, then gives the picture back.
class vfx_screenfadetext final : public Object {
 public:
  // Lightens the dimmer again.
  void fadeBack() { f_incrament = -f_incrament; }

  std::string f_text_head = "Head Me";
  std::string f_text = "Set Me";

 private:
  static constexpr double f_dest = 0.7;

  void create() override { depth = depths::dimmer; }
  void draw(Canvas& canvas) override;

  double f_start = 0;
  double f_incrament = perFrame(f_dest, 1.5_s);
  double t_alpha = 0;
  double t_alpha_step = perFrame(1, 1.5_s);
  bool didit = false;  // the caption has begun to show

  Timer holdTimer{this, [this] { hideTimer.set(1_frames); }};
  Timer showTimer{this, [this] { showCaption(); }};
  Timer hideTimer{this, [this] { hideCaption(); }};

  void showCaption();
  void hideCaption();
};

// Turns the screen black over the closing line, puts up the title card behind the black and lifts
// it again.
class vfx_fadeout_end final : public Object {
 public:
  // Lifts the black.
  void fadeBack() { f_incrament = -f_incrament; }

 private:
  void create() override { depth = depths::dimmer; }
  void draw(Canvas& canvas) override;

  double f_start = 0;
  double f_incrament = perFrame(1, 1_s);
  bool didit = false;  // the title card is up
  Timer liftTimer{this, [this] { fadeBack(); }};
};

// The card that closes the story: its title grows in, two flashes go off, the game's name shows
// under it, and once it has faded the curtain takes the player back to the main menu.
class obj_fight_end final : public GrowingTitle {
 public:
  obj_fight_end() : GrowingTitle(spr_fight_end) {}

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;
  void roomEnd() override;

  void flashFirst();
  void flashSecond();

  Picture b1;               // the game's name, under the title
  bool s_text = false;      // it shows
  bool roomEnding = false;  // it goes with the room, which then leads nowhere else
  Timer firstFlashTimer{this, [this] { flashFirst(); }};
  Timer nameTimer{this, [this] { s_text = true; }};
  Timer secondFlashTimer{this, [this] { flashSecond(); }};
};

}  // namespace drel
