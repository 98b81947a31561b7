/*
 * The curtain starts above the screen, stops at the middle to change the room, and falls on until
 * it removes itself.
 */
#include "framework/curtain.h"

namespace drel {
namespace {

constexpr double drop_speed = perFrame(3 * screenSize.y, 1_s);
constexpr double screen_change = screenSize.y / 2;
constexpr double end_y = 2.5 * screenSize.y;
constexpr Frames delay = 3_frames;

}  // namespace

void vfx_trans::create() {
  // It has to survive the room change that it makes itself.
  persistent = true;
  depth = depths::curtain;
  sprite = &spr_curtain;
  position = {0, -1.5 * screenSize.y};
  fall();
}

void vfx_trans::fall() { velocity.y = drop_speed; }

void vfx_trans::step() {
  if (!done && position.y >= screen_change) {
    done = true;
    velocity = {};
    // A frame's fall can overshoot the middle, so it is set exactly.
    position.y = screen_change;
    game().enterRoom(game().trans_room_goto);
    standstill.set(delay);
  } else if (position.y >= end_y) {
    destroy();
  }
}

}  // namespace drel
