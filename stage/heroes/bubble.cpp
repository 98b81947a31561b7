#include "stage/heroes/bubble.h"

#include <algorithm>

#include "stage/player.h"

namespace drel {

void obj_bub_start::animationEnd() {
  destroy();
  spawn<obj_bub2>(position, time_);
}

void obj_bub2::create() {
  animationSpeed = 0.35;
  life.set(time_);
}

void obj_bub2::endStep() {
  // The colour turns frame by frame, paused or not; the time and the place wait for the pause.
  redness = std::min(1.0, redness + perFrame(1, time_));
  look.tint = mix(colours::cyan, mix(colours::blue, colours::red, redness), redness);
  if (game().pause) return life.hold();
  position = find<p_player>()->position;
}

void obj_bub2::collapse() {
  destroy();
  spawn<obj_bub_end>(position);
}

void obj_bub_end::create() {
  look.frame = 2;
  animationSpeed = -1;
  fxPlay(snd_shoot);
  life.set(2_frames);
}

}  // namespace drel
