/*
 * Brings monsters up through the floor and then hands them to the common walk. Growth and rise run
 * side by side: the body grows for 35 frames, and the entry ends only when it is grown and has
 * reached the floor. Until then a danger sign marks the spot.
 */
#include "foes/monsters/risers.h"

#include <algorithm>

#include "foes/monsters/drop_rows.h"

namespace drel {
namespace {

constexpr int growingSlimeDepth = -1;
constexpr int gameOverSlimeDepth = 116;

}  // namespace

void Riser::create() {
  p_bads::create();
  entryTimer.cancel();
  drops = dropRows::slime;
  shadowy = floorLine() - 18 * scale;
}

void Riser::step() {
  if (game().pause || dying()) return;
  // The last frame of growth also calls grew(), which the subclasses use to finish their change.
  if (!done_grow()) {
    ++growth_;
    grew();
  }
  if (spawnin) {
    rise();
  } else {
    p_bads::step();
  }
}

void Riser::rise() {
  if (surfaced_) endEntry();
  position.y -= sp;
  // The test looks one step ahead, since the next frame ends the entry and still moves up once.
  // With a floor at 600 and an sp of 4, a bottom at 604 passes, and the last step puts it at 600.
  surfaced_ = done_grow() && box().bottom - sp <= floorLine();
}

void Riser::draw(Canvas& canvas) {
  if (!done_grow()) {
    drawDangerSign(canvas);
  } else if (!dying()) {
    drawShadow(canvas, spr_player_shadow, {position.x - 2 * scale, shadowy}, shadowSize_);
  }
  drawBody(canvas);
}

// The sign shrinks and fades as the monster nears the surface.
void Riser::drawDangerSign(Canvas& canvas) const {
  constexpr double birthDepth = 768 * scale;
  const double floor = floorLine();
  // It runs from 1 at the birth depth to 0 at the floor; halfway, the sign is drawn at 0.75 *
  // scale and half faded.
  const double sn = std::clamp((position.y - floor) / (birthDepth - floor), 0.0, 1.0);
  canvas.draw(spr_danger, {position.x, floor - 48 * scale},
              {.scale = 1.5 * scale * sn, .alpha = sn});
}

void m_slime::create() {
  Riser::create();
  wear({&spr_slime_walk_hd, &spr_slime_walk_hd, &spr_slime_hit_hd, &spr_slime_death_hd});
  lastframedelay = 10_frames;
}

void m_slime::step() {
  Riser::step();
  // Set after Riser::step, whose growth would otherwise overwrite it.
  if (game().gameover && !game().pause) depth = gameOverSlimeDepth;
}

void m_slime::grew() {
  // The first call saves the depth before it is changed, so that the last can put it back.
  if (!grownDepth_) grownDepth_ = depth;
  depth = done_grow() ? *grownDepth_ : growingSlimeDepth;
}

// Only its picture grows, not its mask, and it looks the same whichever way it goes.
void m_slime::drawBody(Canvas& canvas) {
  Look shown = look;
  // After 7 of 35 frames this is 0.125 + 0.2 * 0.875 = 0.3.
  shown.scale = xscale();
  canvas.draw(*sprite, position, shown);
}

void m_ghostminion::create() {
  Riser::create();
  wear({&spr_ghost_walk_hd, &spr_ghost_walk_hd, &spr_ghost_walk_hd, &spr_ghost_death_hd});
  damage = 2;
  // grew() first runs in a step, so the starting size of an eighth must be set here.
  look.scale = xscale();
}

void m_ghostminion::grew() {
  look.scale = xscale();
  if (done_grow() && doflip) turnAround();
}

}  // namespace drel
