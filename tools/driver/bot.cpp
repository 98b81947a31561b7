#include "tools/driver/bot.h"

#include <cmath>
#include <limits>

#include "foes/foe.h"
#include "foes/loot/loot.h"
#include "stage/player.h"

namespace drel {
namespace {

constexpr double closeEnough = 8 * scale;  // of where the hero wants to be
constexpr double swordTop = 932;           // what flies higher needs a jump

// The member of a family nearest to `x` that `wanted` accepts, or null.
template <class T, class Wanted>
T* nearest(Game& game, double x, Wanted wanted) {
  T* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (T& one : game.all<T>()) {
    const double distance = std::abs(one.position.x - x);
    if (distance < bestDistance && wanted(one)) {
      best = &one;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

void Bot::play() {
  const p_player* hero = driver_.game.find<p_player>();
  if (!hero) {
    letGo();
  } else {
    const Intent intent = decide();
    if (intent.toward != 0) {
      steerTo(intent.toward, hero->position.x);
    } else {
      hold(Key::left, false);
      hold(Key::right, false);
    }
    const bool act = intent.act && !acted_;
    hold(Key::space, act);
    acted_ = act;
  }
  driver_.tick();
}

bool Bot::playUntil(const std::function<bool()>& condition, Frames limit) {
  for (int left = limit.whole(); !condition(); --left) {
    if (left == 0) return false;
    play();
  }
  return true;
}

void Bot::letGo() {
  for (const Key key : {Key::left, Key::right, Key::space}) hold(key, false);
  acted_ = false;
}

Bot::Intent Bot::decide() {
  Game& game = driver_.game;
  const p_player& hero = *game.find<p_player>();
  const double x = hero.position.x;
  const Box view = game.view;

  const auto inSight = [&](const Instance& one) { return one.box().overlaps(view); };
  const p_bads* foe = nearest<p_bads>(game, x, [&](const p_bads& one) {
    return inSight(one) && !one.dying() && !one.is_projectile() && !one.shutOut;
  });
  if (foe) {
    const Box body = foe->box();
    const double ahead = foe->position.x > x ? body.left - x : x - body.right;
    const bool facing = (foe->position.x > x) == (hero.face > 0);
    const bool sword = game.gamecharacter == Hero::hero;
    const bool high = body.bottom < swordTop;
    Intent intent;
    if (!facing || ahead > reach) {
      intent.toward = foe->position.x > x ? x + 2 * closeEnough : x - 2 * closeEnough;
    }
    intent.act = facing && ahead <= reach && (!sword || high);
    return intent;
  }
  if (const p_loot* loot = nearest<p_loot>(game, x, inSight)) return {loot->position.x, false};
  return {view.right + view.size().x, false};
}

void Bot::steerTo(double x, double from) {
  hold(Key::right, x > from + closeEnough);
  hold(Key::left, x < from - closeEnough);
}

void Bot::hold(Key key, bool down) { driver_.game.input.setKey(key, down); }

}  // namespace drel
