#pragma once

#include "framework/object.h"

namespace drel {

// Keeps a field of flames from roaring all at once.
class flame_SFX final : public Object {
 public:
  void registerFlame() {
    constexpr int maxSFX = 3;
    if (FC > maxSFX) return retry.set(0.2_s);
    if (game().frozen() || game().gameover) return;
    fxPlay(snd_flame);
    ++FC;
  }
  // Every flame that goes out says so, whether it was heard or not.
  void flameEnded() { --FC; }

 private:
  void create() override { persistent = true; }
  void roomStart() override { FC = 0; }

  int FC = 0;
  Timer retry{this, [this] { registerFlame(); }};
};

}  // namespace drel
