#pragma once

#include <string_view>

#include "menus/town_popups/popups.h"
#include "menus/town_popups/town_popup.h"
#include "tests/menus/menu_hands.h"
#include "tests/town/town_hands.h"

namespace drel {

// The town, with the pad plugged in or not. The town reads the pad itself and passes its steps to
// whatever popup is open.
inline void enterTown(TestGame& t, bool withPad) {
  if (withPad) t.plugInPad();
  t.enter(Room::rm_town_hd);
}

// Steps the town pad to that board and presses A on it, as a player with only a gamepad opens a
// building. The popup it opens sees the same release of A that opened it.
inline void openByPad(TestGame& t, std::string_view boardName) {
  for (int step = 0; step < 6 && chosenBoard(t) != boardName; ++step) t.tap(PadButton::right);
  ASSERT_EQ(chosenBoard(t), boardName);
  t.tap(PadButton::a);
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
