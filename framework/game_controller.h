#pragma once

#include "framework/object.h"

namespace drel {

// Lives through every room: starts each screen's music, grants key packs and writes the full save.
class _mgc final : public Object {
 public:
  void playMenuMusic() { play(mus_menu); }
  void playTownMusic() { play(mus_town); }
  void playStageMusic();
  // Packs 1 to 4 hold 10, 25, 50 and 100 keys; any other holds none.
  static int keysInPack(int keypack_index);
  void grantKeyPack(int keypack_index);
  void writeFullSave();

 private:
  void create() override { persistent = true; }
  void play(const Music& track);
};

}  // namespace drel
