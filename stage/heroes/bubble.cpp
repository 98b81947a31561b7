#include "stage/heroes/bubble.h"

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
  if (game().pause) return life.hold();
  position = find<p_player>()->position;
  const double spent = 1 - life.left().count / time_.count;
  look.tint = mix(colours::cyan, mix(colours::blue, colours::red, spent), spent);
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
