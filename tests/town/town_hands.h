#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "menus/town/buildings.h"
#include "menus/town/town_controller.h"
#include "tests/test_game.h"

namespace drel {

inline TownLabel& board(TestGame& t, std::string_view name) {
  for (TownLabel& label : t.game.all<TownLabel>()) {
    if (label.plan.name == name) return label;
  }
  throw std::runtime_error("no board " + std::string(name));
}

inline p_click& hitArea(TestGame& t, std::string_view name) {
  for (p_click& area : t.game.all<p_click>()) {
    if (area.plan.hitName == name) return area;
  }
  throw std::runtime_error("no hit area " + std::string(name));
}

// The board that the town pad has chosen; empty if none.
inline std::string chosenBoard(TestGame& t) {
  std::string chosen;
  for (const TownLabel& label : t.game.all<TownLabel>()) {
    if (label.selected) chosen += label.plan.name;
  }
  return chosen;
}

// Whether the last frame drew the pointer on a board, as the chosen one shows it while the town
// works.
inline bool pointerOnBoard(TestGame& t) {
  for (const auto& drawn : t.platform.screen.sprites) {
    if (drawn.sprite != &spr_pointer_small_sd) continue;
    const Vec2 at = t.game.toRoom(drawn.at);
    for (const TownLabel& label : t.game.all<TownLabel>()) {
      if (label.box().contains(at)) return true;
    }
  }
  return false;
}

}  // namespace drel
