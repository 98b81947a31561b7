#pragma once

#include "framework/ui/window.h"

namespace drel {

// Closes the credits. The mouse clicks where it stands; a gamepad's A or Start, or the menu's B,
// clicks it too. It writes only its prompt.
class btn_about_back final : public DelayedButton {
  void create() override;
  void act() override;
  void draw(Canvas& canvas) override;
};

// The credits: a parchment scroll that fades in, unrolls, shows its page and, when closed, rolls up
// and fades out again.
class wnd_about final : public p_window {
 public:
  // Rolls the page up and fades the scroll out; then the main buttons come back.
  void closeScroll();

  enum class Stage {
    fadingIn,
    unrolling,
    showingPage,
    open,
    hidingPage,
    rollingUp,
    fadingOut,
    faded,
  };
  Stage stage() const { return stage_; }
  // Whether the scroll is rolled or on its way: its ends then stand at `lbar_s` and `rbar_s`.
  bool rolled() const { return doOpen; }

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  // A press on the scroll does nothing.
  void mousePress() override {}
  void roomEnd() override { destroy(); }
  void destroyed() override;

  // Goes on to `next` after `time`; until then nothing moves.
  void after(Frames time, Stage next);
  void putLogo(bool onPage);
  void fadeIn();
  void unroll();
  void showPage();
  void hidePage();
  void rollUp();
  void fadeOut();
  void leave();
  void scpAboutText(Canvas& canvas, double opacity) const;

  static constexpr double fullWidth = 2.1 * scale;  // of the middle, and of each cap
  static constexpr double height = 3 * scale;

  Stage stage_ = Stage::fadingIn;
  bool moving_ = false;
  double alpha = 0;
  bool doOpen = true;
  double lbar_s = 0;
  double rbar_s = 0;
  double m_scale = 0.25;
  int steps = 0;
  int stepcount = 0;
  double d_step = 0;
  double m_scale_step = 0;
  double t_alpha = 0;
  Ref<btn_about_back> bback;
  Timer wait{this, [this] { moving_ = true; }};
};

}  // namespace drel
