#include "tools/driver/bot.h"

#include <cmath>
#include <limits>
#include <utility>

#include "foes/foe.h"
#include "foes/loot/loot.h"
#include "stage/input/controls.h"
#include "stage/input/pad_buttons.h"
#include "stage/player.h"

namespace drel {
namespace {

constexpr double closeEnough = 8 * scale;  // of where the hero wants to be
constexpr double swordTop = 932;           // what flies higher needs a jump

// The member of a family nearest to `x` that `wanted` accepts, or null.
template <class T, class Wanted>
const T* nearest(Game& game, double x, Wanted wanted) {
  const T* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const T& one : game.all<T>()) {
    const double distance = std::abs(one.position.x - x);
    if (distance < bestDistance && wanted(one)) {
      best = &one;
      bestDistance = distance;
    }
  }
  return best;
}

int wayTo(double x, double from) {
  return x > from + closeEnough ? 1 : x < from - closeEnough ? -1 : 0;
}

}  // namespace

void Bot::play() {
  if (!driver_.game.find<p_player>()) {
    letGo();
  } else {
    const Intent intent = decide();
    const bool act = intent.act && !acted_;
    // A mouse works one button at a time, and acting comes first.
    const bool walk = hands_ != Hands::mouse || !act;
    work(Control::left, walk && intent.way < 0);
    work(Control::right, walk && intent.way > 0);
    work(Control::action, act);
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
  for (const Control control : {Control::left, Control::right, Control::action}) {
    work(control, false);
  }
  acted_ = false;
}

Bot::Intent Bot::decide() const {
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
    const int side = foe->position.x > x ? 1 : -1;
    const double ahead = side > 0 ? body.left - x : x - body.right;
    const bool facing = side == hero.face;
    // The swordsman and the ninja jump at their action: the blade does the work, unless the foe
    // flies too high. The mage casts at a foe in reach; the dragon holds nothing to keep a foe
    // off, so it stands back and breathes from afar.
    const Hero who = game.gamecharacter;
    const bool blade = who == Hero::hero || who == Hero::ninja;
    const double keepOff = who == Hero::dragon ? 2 * reach : reach;
    const double castReach = who == Hero::dragon ? 3 * reach : reach;
    const bool high = body.bottom < swordTop;
    // A pointer is slow to jump: it must let go of walking first, so it jumps a little early,
    const double jumpReach = hands_ == Hands::mouse ? 2 * reach : reach;
    // and clicks again only once he has landed.
    const bool ready = hands_ != Hands::mouse || hero.velocity.y == 0;
    // A boss is met early: the hero jumps, strikes or shoots as soon as it comes within twice his
    // reach, and so catches it in its own leap.
    const bool nearBoss = foe->is_boss() && ahead <= 2 * reach;
    const bool inReach = blade ? high && ahead <= jumpReach : ahead <= castReach;
    return {.way = !facing || ahead > keepOff ? side : 0,
            .act = facing && ready && (nearBoss || inReach)};
  }
  if (const p_loot* loot = nearest<p_loot>(game, x, inSight)) return {wayTo(loot->position.x, x)};
  return {.way = 1};
}

void Bot::work(Control control, bool down) {
  Input& input = driver_.game.input;
  switch (hands_) {
    case Hands::keyboard: {
      constexpr Key keys[]{Key::left, Key::right, Key::space};
      input.setKey(keys[static_cast<int>(control)], down);
      break;
    }
    case Hands::gamepad: {
      constexpr PadButton buttons[]{PadButton::left, PadButton::right, PadButton::a};
      driver_.pad().set(buttons[static_cast<int>(control)], down);
      break;
    }
    case Hands::touch: {
      const auto finger = static_cast<std::int64_t>(control);
      if (down) {
        input.moveFinger(finger, placeOf(control));
      } else {
        input.liftFinger(finger);
      }
      break;
    }
    case Hands::mouse: {
      // One pointer: it lets go where it is before it moves on, so that each click lands.
      Mouse& mouse = input.mouse;
      const Vec2 place = placeOf(control);
      if (!down) {
        if (mouse.position == place) mouse.set(MouseButton::left, false);
      } else if (mouse.position == place) {
        mouse.set(MouseButton::left, true);
      } else if (mouse.held(MouseButton::left)) {
        mouse.set(MouseButton::left, false);
      } else {
        mouse.position = place;
        mouse.set(MouseButton::left, true);
      }
      break;
    }
  }
}

Vec2 Bot::placeOf(Control control) const {
  Game& game = driver_.game;
  if (hands_ == Hands::touch) {
    // Each on-screen pad button lies on its touch area, and shows which it is by its look.
    constexpr std::pair<const Sprite*, const Sprite*> looks[]{
        {&spr_hud_default_left, &spr_hud_default_left_pressed},
        {&spr_hud_default_right, &spr_hud_default_right_pressed},
        {&spr_hud_default_button, &spr_hud_default_button_pressed},
    };
    const auto [normal, pressed] = looks[static_cast<int>(control)];
    for (const p_gamepad_button& button : game.all<p_gamepad_button>()) {
      if (button.sprite == normal || button.sprite == pressed) return button.position;
    }
  }
  // Once the stage's buttons are gone, the pointer stays where it is.
  const auto centreOf = [&]<class T>() {
    const T* button = game.find<T>();
    return button ? game.toScreen(button->box().centre()) : game.input.mouse.position;
  };
  switch (control) {
    case Control::left:
      return centreOf.template operator()<btn_pc_left>();
    case Control::right:
      return centreOf.template operator()<btn_pc_right>();
    case Control::action:
      break;
  }
  return centreOf.template operator()<btn_pc_action>();
}

}  // namespace drel
