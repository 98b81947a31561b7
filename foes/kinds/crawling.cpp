/*
 * Times a crawler's stops: startAttack() shows the idle picture, which halts walk(), then sets one
 * timer for the sting and a later one for walking on.
 */
#include "foes/kinds/crawling.h"

namespace drel {

void p_bads_crawling::create() {
  p_bads::create();
  entryTimer.set(2_s);
  attackTimer.set(firstAttack);
}

void p_bads_crawling::step() {
  if (game().pause) {
    for (Timer* timer : {&stingTimer, &walkOnTimer, &attackTimer}) timer->hold();
    return;
  }
  if (canhit) walk();
  fallUnlessWithin(1, pull_);
}

void p_bads_crawling::collide() {
  if (land() || standing()) inair = false;
}

void p_bads_crawling::walk() {
  if (!inair && animation != Animation::idle) p_bads::walk();
}

void p_bads_crawling::startAttack() {
  // Set before the test, so a try during the entry costs only one turn: with an entry of 2 s, the
  // try at 1 s is skipped and the one at 3 s stings.
  attackTimer.set(firedelay);
  if (spawnin) return;
  applyAnimation(Animation::idle);
  stingTimer.set(15_frames);
  walkOnTimer.set(30_frames);
}

}  // namespace drel
