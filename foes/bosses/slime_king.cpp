/*
 * Runs a boss that pounces by distance instead of by attackTimer: walk() measures the gap to the
 * hero after its step and calls startAttack(). pauseWalk does nothing when it ends; it is a gate
 * that holds walk() back after the entry, a pounce, a rebound or a hit. Colour, pace and range
 * come from `laterPhases`, and colourTimer keeps the final cycle going by setting itself again.
 */
#include "foes/bosses/slime_king.h"

#include <array>

namespace drel {
namespace {

constexpr double phaseValues[]{18, 12, 9, 6};

constexpr GroundBoss::Traits slimeKing{
    .pictures = {&spr_slime_king_idle_hd, &spr_slime_king_walk_hd, &spr_slime_king_idle_hd,
                 &spr_slime_king_death_hd},
    .h = 24,
    .sp = 6 * scale,
    .jump = -30 * scale,
    .contact = {{1.15, 1}, 0.5_s},
    .hit = {{1.15, 1}, 1.5_s},
    .phaseValues = phaseValues,
};

struct Phase {
  std::optional<Colour> colour;  // none for the cycle
  double sp;
  double addedRange;
};
constexpr double r_inc = 16 * scale;
constexpr Colour lime{216, 231, 3};
// Row 0 is phase 2. The size is taken from `phaseValues`, so the two tables have to grow together.
constexpr std::array<Phase, std::size(phaseValues)> laterPhases{{
    {colours::cyan, 8 * scale, r_inc},
    {lime, 9 * scale, 0},
    {colours::magenta, 10 * scale, r_inc},
    {std::nullopt, 12 * scale, r_inc},
}};

constexpr std::array colourCycle{colours::yellow, colours::green, colours::cyan, colours::red,
                                 colours::magenta};

}  // namespace

obj_SlimeBoss::obj_SlimeBoss() : GroundBoss(slimeKing) {}

void obj_SlimeBoss::create() {
  GroundBoss::create();
  look.tint = colours::yellow;
  pauseWalk.set(1_s);  // until he is over the wall
}

void obj_SlimeBoss::walk() {
  if (pauseWalk.running()) return;
  if (blocked(stride(sp))) {
    if (face == -1) position.x -= sp;
    return turnAround();
  }
  position.x += stride(sp);
  if (box().distanceTo(hero().box()) < range) startAttack();
}

void obj_SlimeBoss::startAttack() {
  if (!standing()) return;
  leap({}, towardHero());
  // The time counts from the leap, so what is left of it on landing is his rest on the floor.
  pauseWalk.set(1.5_s);
}

void obj_SlimeBoss::springOff() {
  GroundBoss::springOff();
  // The recoil points away from the hero; a random sign may send him toward the hero instead.
  velocity.x *= random().sign();
  pauseWalk.set(1.5_s);
}

void obj_SlimeBoss::reel() {
  GroundBoss::reel();
  turnAround();
  // The hurt picture gives way to the walking one after 8 frames, long before the stun of 1.5 s is
  // over.
  hurtTimer.set(8_frames);
  pauseWalk.set(0.5_s);
}

void obj_SlimeBoss::die(int comboTenths) {
  // Dying cancels the timers, so the time left is saved first and set again afterwards; the
  // colours then go on changing through the death.
  const Frames untilNextColour = colourTimer.left();
  GroundBoss::die(comboTenths);
  colourTimer.set(untilNextColour);
}

void obj_SlimeBoss::enterPhase() {
  const Phase& entered = laterPhases.at(phase - 2);
  sp = entered.sp;
  // Met in turn, the phases take the range from 80 * scale to 96 in phase 2, 112 in phase 4 and
  // 128 in phase 5; phase 3 adds nothing.
  range += entered.addedRange;
  if (entered.colour) {
    look.tint = *entered.colour;
  } else if (std::exchange(cycle, true)) {
    return;
  } else {
    cindex = 0;
    // nextColour() advances before it reads, so the cycle opens with index 1, green, and comes to
    // yellow last.
    colourTimer.set(1_frames);
  }
  grow(0.1, 2.6);
  look.scale = xscale;
}

void obj_SlimeBoss::nextColour() {
  cindex = (cindex + 1) % colourCycle.size();
  look.tint = colourCycle[cindex];
  colourTimer.set(3_frames);
}

// He looks the same whichever way he goes.
void obj_SlimeBoss::drawBody(Canvas& canvas) {
  Look shown = look;
  shown.scale = xscale;
  // `cindex` stays 0 until the cycle begins, so before that only a stun or the death makes him
  // flicker. In the cycle he also flickers on its last colour.
  if (!canhit || cindex == colourCycle.size() - 1) {
    shown.tint = random().mixOf(colours::white, look.tint);
  }
  canvas.draw(*sprite, position, shown);
}

}  // namespace drel
