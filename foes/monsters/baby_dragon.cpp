/*
 * Drives the dragon's round, in which the end of one animation or leap starts the next act. It
 * falls in, and its landing ends the entry and starts the first breath; the breath's end fires,
 * the idle picture's end hops, and the hop's landing brings back the walk. During the walk,
 * attackTimer leads to the next breath. A hit breaks in with a leap of its own, which rejoins the
 * round at the walk.
 */
#include "foes/monsters/baby_dragon.h"

#include "foes/fire/enemy_fire.h"
#include "foes/monsters/drop_rows.h"
#include "framework/effects/puffs.h"
#include "stage/player.h"

namespace drel {
namespace {

constexpr double jump = -11;
constexpr double pull = 1.25;
constexpr int airborneFrame = 4;
constexpr Frames firedelay = 1.5_s;

}  // namespace

void m_baby_dragon::create() {
  p_bads::create();
  // Landing ends the entry, not the clock. Until then canhit stays false and the dragon flickers.
  entryTimer.cancel();
  animation = Animation::idle;
  wear({&spr_baby_dragon_idle_hd, &spr_baby_dragon_walk_hd, &spr_baby_dragon_hit_hd,
        &spr_baby_dragon_death_hd});
  h = 6;
  damage = 2;
  sp = 8;
  xp = 100;
  points = 1000;
  drops = dropRows::dragon;
  shadowy = floorLine();
  canhit = false;
  leap({});
}

void m_baby_dragon::beginStep() {
  // A negative stride means the rebound sends it against the way it faces, so it turns to match.
  if (reboundFromWalls(sp) && stride(velocity.x) < 0) turnAround();
}

void m_baby_dragon::step() {
  if (freezeWhile(game().frozen())) return;
  if (dying()) {
    // One struck down in mid-air stays there while its death plays.
    velocity = {};
    gravity = 0;
    return;
  }
  // settle() comes first because it has to run on every frame; inair then lets a leap touch down
  // only once.
  if (settle(sp, pull) && inair) touchDown();
  if (animation == Animation::walk) walk();
}

void m_baby_dragon::leap(Vec2 launch) {
  stopOnFrame(airborneFrame);
  velocity = launch;
  inair = true;
}

void m_baby_dragon::touchDown() {
  velocity = {};
  inair = false;
  for (const int side : {-1, 1}) {
    spawn<vfx_dust_land>({position.x + 20 * scale * side, floorLine()});
  }
  if (spawnin) {
    canhit = true;
    endEntry();
    startAttack();
  } else if (animationSpeed == 0) {
    // Whatever the leap cut short, even a breath, it takes up its round again with the walk.
    applyAnimation(Animation::walk);
    // A timer still running from before a hit keeps its remaining time.
    if (!attackTimer.running()) attackTimer.set(firedelay);
  }
}

void m_baby_dragon::animationEnd() {
  if (animation == Animation::idle) {
    leap(scaled(stride(sp), jump));
  } else if (animation == Animation::hit) {
    breatheFire();
  } else {
    p_bads::animationEnd();
  }
}

void m_baby_dragon::breatheFire() {
  fxPlay(snd_shoot);
  spawn<vfx_fireball_bad>(position + Vec2{stride(120), -24 * scale}, -face);
  applyAnimation(Animation::idle);
}

void m_baby_dragon::reel() {
  const auto* hero = find<p_player>();
  // Without a hero it leaps to the right. The leap is 8 * 1.15 = 9.2 sideways and 11 * 1.25 =
  // 13.75 upwards, before scaling.
  const int away = hero && hero->position.x > position.x ? -1 : 1;
  leap(scaled(away * sp * 1.15, jump * 1.25));
  turnAround();
  stunTimer.set(15_frames);
}

void m_baby_dragon::draw(Canvas& canvas) {
  drawFlightShadow(canvas, shadowy);
  if (canhit) {
    Actor::draw(canvas);
  } else {
    drawFlickering(canvas, colours::white, colours::red);
  }
}

}  // namespace drel
