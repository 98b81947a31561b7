#include "framework/gamepad.h"

#include <algorithm>

#include "framework/running_stage.h"

namespace drel {
namespace {

int firstConnected(const Input& input) {
  for (int slot = 0; slot < Input::padSlots; ++slot) {
    if (input.pads[slot].connected) return slot;
  }
  return Game::noPad;
}

// Some systems list a pad twice; the entry to use is numbered, as in "Controller 1".
bool isNumbered(const Pad& pad) {
  const std::string_view name = pad.description;
  return std::ranges::count(name.substr(name.size() - std::min<std::size_t>(name.size(), 3)),
                            ' ') == 1;
}

}  // namespace

void scp_game_pad_connect(Game& game) {
  if (!game.platform.supportsGamepads()) return;
  game.gp = firstConnected(game.input);
  for (int slot = 0; slot <= 4; ++slot) {
    if (game.input.pads[slot].connected && isNumbered(game.input.pads[slot])) {
      game.gp = slot;
      return;
    }
  }
}

void _gpad_conn::step() {
  if (!game().padInUse() || game().pad().connected) return;
  game().gp = Game::noPad;
  scpLockedPrompt(game(), localizedString("gs_pad_disco"));
  watchForPad();
  askTimer.set(3_s);
  send(&RunningStage::openPauseMenu);
}

void _gpad_conn::search() {
  if (game().padInUse()) return;
  const int slot = firstConnected(game().input);
  if (slot == Game::noPad) return watchForPad();
  const bool nextToo = slot + 1 < Input::padSlots && game().input.pads[slot + 1].connected;
  game().gp = nextToo ? slot + 1 : slot;
  game().destroyAll<objUnlocked>();
}

void _gpad_conn::askForPad() {
  if (game().padInUse()) return;
  // A notice outlasts the three seconds, so requests would pile up behind one that still waits.
  if (!request_ || request_->visible) {
    request_ = scpLockedPrompt(game(), localizedString("gs_pad_connect"));
  }
  askTimer.set(3_s);
}

}  // namespace drel
