#pragma once

#include <stdexcept>
#include <string>

#include "stage/display/badge.h"
#include "stage/player.h"
#include "stage/windows/merchant.h"
#include "tests/menus/menu_hands.h"
#include "tests/test_game.h"

namespace drel {

// A stage in play, past its opening, with what the save gives the hero.
class InStage : public TestGame {
 public:
  explicit InStage(std::string_view gameKeys = "", Hero hero = Hero::hero, bool withPad = false)
      : TestGame(gameKeys) {
    if (withPad) plugInPad();
    enterStage(2, hero);
    wait(1_s);
  }

  p_player& hero() { return the<p_player>(); }

  // As the player does with a lit level-up badge.
  void openShop() {
    game.showLVLup = true;
    tap(Key::shift);
  }
  void openPause() { tap(Key::escape); }

  // Taps a tile twice, as a mouse player buys.
  void buy(Ware ware) {
    click(tile(ware));
    click(tile(ware));
  }

  p_btn_merchant& tile(Ware ware) {
    for (p_btn_merchant& tile : game.all<p_btn_merchant>()) {
      if (tile.tid == ware) return tile;
    }
    throw std::runtime_error("no tile " + std::to_string(static_cast<int>(ware)));
  }
};

// Whether a window of that kind is open and showing.
template <class T>
bool showing(TestGame& t) {
  const T* window = t.game.find<T>();
  return window && window->visible;
}

}  // namespace drel
