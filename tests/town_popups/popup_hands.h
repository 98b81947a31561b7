#pragma once

#include <functional>

#include "menus/pad_navigation.h"
#include "menus/town_popups/popups.h"
#include "menus/town_popups/town_popup.h"
#include "tests/menus/menu_hands.h"

namespace drel {

// What the town does with a gamepad while a popup is open: it passes the steps of the stick and
// the d-pad and the release of A on to the popup. Where pad A opens a popup (`opener`), it opens
// it first, in the same tick, and then passes A on, the worst order for a popup that was not yet
// there when the press was made.
class TownPadStandIn final : public PadNavigation {
 public:
  std::function<void(Game&)> opener;

 private:
  void step() override {
    PadNavigation::step();
    if (!game().pad().released(PadButton::a)) return;
    if (opener) opener(game());
    send(&NavigablePanel::navigateAccept);
  }
  void navigate(Direction direction) override { send(&NavigablePanel::navigate, direction); }
};

// The town, with the pad plugged in or not. A town that reads the pad itself keeps that job;
// otherwise the stand-in does it.
inline TownPadStandIn* enterTown(TestGame& t, bool withPad) {
  if (withPad) t.plugInPad();
  t.enter(Room::rm_town_hd);
  if (t.game.count<PadNavigation>() > 0) return nullptr;
  return &t.game.spawn<TownPadStandIn>({});
}

// The town with that popup open, as its building opens it, settled after its first frame.
template <class Popup>
Popup& openInTown(TestGame& t, void (*open)(Game&), bool withPad = false) {
  enterTown(t, withPad);
  open(t.game);
  t.tick(2);
  return t.the<Popup>();
}

}  // namespace drel
