#pragma once

#include "framework/assets.h"
#include "framework/game.h"
#include "framework/layout.h"
#include "runtime/instance.h"

namespace drel {

// An instance of this game: one that knows the `Game` around it.
class Object : public Instance {
 protected:
  Game& game() const { return static_cast<Game&>(world()); }

  const std::string& localizedString(std::string_view key) const {
    return game().texts.localizedString(key);
  }
  void fxPlay(const Sound& sound, int priority = 1) const { game().fxPlay(sound, priority); }
  Picture load(const Sprite& picture) const { return {game().platform.video(), picture}; }

  // The room position that lies `offset` from the top-left corner of the camera's view.
  Vec2 inView(Vec2 offset) const { return game().viewCorner() + offset; }
  double viewCentreX() const { return game().view.centre().x; }

  // One spark between white and `colour`, somewhere on the sprite; none while the stage is frozen.
  void sparkle(Colour colour) const;
  void sparkle(Colour colour, Vec2 centre, Vec2 reach) const;
};

}  // namespace drel
