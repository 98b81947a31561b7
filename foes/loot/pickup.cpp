/*
 * Carries a pick-up from its pop-up to its collection or its end. Each step lets p_loot move it
 * first and then lets the hero's magnet take over; a touch hands it to collectLoot, which pays out
 * by the kind's effect. If its lifetime runs out first, it vanishes without giving anything.
 */
#include "foes/loot/pickup.h"

#include <algorithm>

#include "foes/foe.h"
#include "framework/effects/floating_text.h"
#include "framework/effects/screen_effects.h"
#include "framework/progress.h"
#include "framework/records.h"
#include "stage/player.h"

namespace drel {

void Pickup::create() {
  constexpr std::array gemTints{colours::red,  colours::green,   colours::cyan, colours::yellow,
                                colours::cyan, colours::magenta, colours::white};
  p_loot::create();
  sprite = kind.picture;
  animationSpeed = 0.25;
  if (isGem()) look.tint = random().choose(gemTints);
  // The time runs from creation, so the pop-up and the fall use up part of it.
  lifetime.set(kind.collection_time);
}

void Pickup::step() {
  reboundFromWalls(sp);
  p_loot::step();

  const auto* hero = find<p_player>();
  if (!hero || popup.running() || !canBeCaught) return;
  const p_player::Magnet magnet = hero->magnet();
  const Vec2 toHero = hero->position - position;
  if (magnet.range > 0 && toHero.length() < magnet.range) {
    // This must follow p_loot::step, which sets velocity.x to zero on each frame that the loot is
    // settled and would undo the pull.
    velocity = toHero.withLength(magnet.suck_speed);
  }
}

void Pickup::collide() {
  if (auto* hero = canBeCaught ? meets<p_player>() : nullptr) collectLoot(*hero);
}

void Pickup::collectLoot(p_player& hero) {
  // The code below still reads position and kind, so destroy() must leave the object intact until
  // this method returns.
  destroy();
  // The combo raises gold, points and healing; the other effects ignore this amount, so a key
  // counts as one at any combo.
  const int amount = raisedUp(kind.s, comboTenths(game().combo));
  const auto announce = [this](std::string text, Colour colour) -> vfx_floating_text& {
    return spawn<vfx_floating_text>(position - scaled(0, 32), std::move(text), colour);
  };

  switch (kind.t) {
    case PickupKind::gold:
      game().coins += amount;
      game().fxPlayOnceATick(snd_coin, 0);
      announce("+ " + std::to_string(amount), colours::yellow);
      send(&_achController::report, Deed::gold, amount);
      break;
    case PickupKind::points:
      game().points += amount;
      game().fxPlayOnceATick(snd_gem, 0);
      announce("+ " + std::to_string(amount), colours::white);
      break;
    case PickupKind::heal:
      hero.heal(amount);
      fxPlay(snd_heal);
      announce(localizedString("health"), colours::red);
      break;
    case PickupKind::key:
      game().keys += 1;
      game().fxPlayOnceATick(snd_key, 1);
      game().logEvent("Collected Key in Gameplay");
      announce("+1 " + localizedString("key"), colours::orange).spr = &spr_key_sd;
      break;
    case PickupKind::amulet:
      send(&p_bads::killWithReward);
      spawn<vfx_room_flash>(position);
      fxPlay(snd_kill);
      break;
    case PickupKind::bear:
      hero.becomeInvulnerable();
      break;
  }
}

void Pickup::draw(Canvas& canvas) {
  const double shadowy = floorLine() + 2 * scale;
  if (position.y <= shadowy) {
    // The shadow shrinks with height, but to no less than a quarter. At half the height of its
    // line, a kind with a shadowsz of 0.5 gets 0.5 * 0.5 = 0.25 of the scale.
    const double nearness = std::max(0.25, position.y / shadowy);
    drawShadow(canvas, spr_dragon_shadow, {position.x, shadowy}, scale * nearness * kind.shadowsz);
  }
  p_loot::draw(canvas);
  if (isGem()) sparkle(look.tint);
  // The count advances only for kinds with sparkles of their own, and they sparkle on every second
  // drawn frame.
  if (kind.sparkles && ++count % 2 == 0) sparkle(*kind.sparkles);
}

}  // namespace drel
