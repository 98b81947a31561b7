#pragma once

#include <string>

#include "stage/windows/stage_window.h"

namespace drel {

// The scroll after a won stage: it fades in, unrolls and tells the stage's tally, the foes
// defeated, the gold and the points, and then leads on to the next stage or to the ending.
class wnd_endstage final : public StageWindow {
 public:
  wnd_endstage() : StageWindow({.merchant = true}) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void fadeIn();
  void unroll();
  void showTally();
  // Waits for pad A, or without a pad goes on by itself.
  void awaitPlayer();
  void leave();
  void scpEndStageText(Canvas& canvas, Vec2 at, double alpha, const Picture& picture);

  int lvl = stageCount;  // the stage won
  Picture stg;
  std::string playstring;

  double opacity_ = 0;  // of the scroll
  bool doOpen = true;
  double lbar_s = 0;  // where the caps stand while it unrolls
  double rbar_s = 0;
  double m_scale = 0.25;  // the middle's width while it unrolls
  int steps = 1;
  int stepcount = 0;
  double d_step = 0;
  double m_scale_step = 0;
  double t_alpha = 0;          // of the tally
  bool show_continue = false;  // the tally is shown and pad A leads on

  Timer fadeTimer{this, [this] { fadeIn(); }};
  Timer unrollTimer{this, [this] { unroll(); }};
  Timer tallyTimer{this, [this] { showTally(); }};
  Timer continueTimer{this, [this] { leave(); }};
};

}  // namespace drel
