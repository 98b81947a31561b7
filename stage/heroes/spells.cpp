/*
 * Moves the heroes' spells and decides what ends them. `Spell` strikes each foe it touches and
 * then lets the subclass react in `touched`; its `endStep` removes what has left the view. An
 * override that watches for the floor must therefore still call `Spell::endStep` while the spell
 * is in the air.
 */
#include "stage/heroes/spells.h"

#include "foes/foe.h"
#include "framework/effects/flame_sounds.h"
#include "framework/effects/puffs.h"
#include "stage/player.h"

namespace drel {
namespace {

// The dust from which a tornado rises.
class vfx_tornado_dust final : public Puff {
 public:
  explicit vfx_tornado_dust(bool mirrored) : Puff(spr_tornado_dust) {
    animationSpeed = 1.0 / 3;
    if (mirrored) mirror();
  }
};

}  // namespace

Spell::Spell(const Sprite& picture, double strength, std::optional<Colour> sparks)
    : damage(strength), sparks_(sparks) {
  sprite = &picture;
  look.scale = picture.usualScale;
  animationSpeed = 0.5;
  depth = depths::shot;
  collisionPass = CollisionPass::first;
}

void Spell::collide() {
  forEachTouching<p_bads>([this](p_bads& foe) { touched(foe, foe.strike(damage)); });
}

void Spell::endStep() {
  if (outsideView()) destroy();
}

void Spell::draw(Canvas& canvas) {
  Actor::draw(canvas);
  if (sparks_) sparkle(*sparks_);
}

StraightSpell::StraightSpell(const Sprite& picture, Colour sparks, Vec2 flight, double size)
    : Spell(picture, 2, sparks), flight_(flight) {
  // A negative x scale turns the picture to the left: a beam of size 1.25 flying left gets {-1.25,
  // 1.25}.
  look = look.scaled({std::copysign(size, flight.x), size});
}

void StraightSpell::step() {
  // Moves the position directly instead of setting `velocity`, so that the pause test governs the
  // flight.
  if (!game().pause) position += flight_;
}

void vfx_fireball::touched(p_bads& /*foe*/, bool hurt) {
  if (hurt) destroy();
}

void vfx_fireball::endStep() {
  if (position.y < floorLine()) return Spell::endStep();
  // Placed on the floor line itself, since the fireball may have sunk past it within the frame.
  spawn<vfx_burning>({position.x, floorLine()});
  fxPlay(snd_impact);
  destroy();
}

void vfx_burning::create() {
  send(&flame_SFX::registerFlame);
  life.set(1.2_s);
}

// Balances the `registerFlame` sent by `create`; the two must stay paired.
void vfx_burning::destroyed() { send(&flame_SFX::flameEnded); }

void vfx_beams::endStep() {
  if (!meetsFloor()) return Spell::endStep();
  fxPlay(snd_impact);
  spawn<vfx_dust_land>(position + scaled(-42, 28), /*mirrored=*/true);
  destroy();
}

vfx_icebolt::vfx_icebolt(int face, double climb) : Spell(spr_icebolt, 2, colours::cyan) {
  // 180 - climb is the mirror image: a climb of 15 flies at 15 degrees to the right and at 165 to
  // the left.
  velocity = polar(16 * scale, face > 0 ? climb : 180 - climb);
  look.angle = climb * face;
  if (face < 0) mirror();
}

void vfx_icebolt::step() {
  if (box().distanceTo(find<p_player>()->box()) > sectionWidth) destroy();
}

vfx_tornado::vfx_tornado(int face) : Spell(spr_tornado, 2, colours::orange) {
  velocity = scaled(14 * face, 0);
}

void vfx_tornado::create() {
  spawn<vfx_tornado_dust>(position, velocity.x < 0);
  multihit.set(1_s);
}

void vfx_tornado::touched(p_bads& foe, bool hurt) {
  // A touch that does not hurt keeps the earlier answer. Once the second is over, hurting a
  // projectile lets the tornado go on, while hurting any other foe ends it.
  if (hurt) lastHurtAShot_ = foe.is_projectile();
  if (!lastHurtAShot_ && !multihit.running()) destroy();
}

}  // namespace drel
