#pragma once

#include "framework/notice.h"
#include "framework/object.h"

namespace drel {

// Chooses the gamepad to use, if there is one.
void scp_game_pad_connect(Game& game);

// Notices when the gamepad is lost, pauses the stage and asks for the pad until one is found.
class _gpad_conn final : public Object {
 public:
  // Quietly takes up a pad that is plugged in later, though none was lost.
  void watchForPad() { searchTimer.set(5_frames); }

 private:
  void step() override;
  void search();
  void askForPad();

  Ref<objUnlocked> request_;
  Timer searchTimer{this, [this] { search(); }};
  Timer askTimer{this, [this] { askForPad(); }};
};

}  // namespace drel
