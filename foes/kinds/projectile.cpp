#include "foes/kinds/projectile.h"

#include "stage/player.h"

namespace drel {

void p_bads_projectile::create() {
  p_bads::create();
  wear({&flight_, &flight_, &flight_, &flight_});
  depth = depths::shot;
  spawnin = false;
  sp = 12 * scale;
  points = 10;
  removalTimer.set(range);
}

void p_bads_projectile::step() {
  if (!game().pause && canhit) position.x += stride(sp);
}

void p_bads_projectile::collide() {
  if (game().frozen() || !canhit || dying() || !meets<p_player>()) return;
  animation = Animation::death;
  removalTimer.set(4_frames);
}

// Striking a shot down is no kill: it makes no sound, earns no bonus and feeds no combo.
void p_bads_projectile::takeHit() {
  canhit = false;
  if (h > 0) return stunTimer.set(8_frames);
  animation = Animation::death;
  game().xp += xp;
  game().points += points;
}

void p_bads_projectile::animationEnd() {
  if (dying()) destroy();
}

void p_bads_projectile::draw(Canvas& canvas) {
  drawFlightShadow(canvas, shadowy, 0.25);
  Actor::draw(canvas);
}

}  // namespace drel
