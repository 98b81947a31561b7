#pragma once

#include <optional>

namespace drel {

class Game;

// Starts the current stage, with the dragon in rampage and with one of the others in any other
// mode.
void scp_load_level(Game& game);

// Raises the best score, the best level and, if the points were made in a stage, that stage's best.
void scp_update_high_scores(Game& game, std::optional<int> stage);

// The price of a death: a quarter of the hero's gold.
void scp_death(Game& game);

// The share of a reward that the kill combo adds, in tenths, so that no rounding error creeps in.
constexpr int comboTenths(int combo) {
  constexpr int tenths[]{0, 2, 5, 8, 10};
  return tenths[combo];
}
// `amount` with that many tenths of itself added, rounded down or up.
constexpr int raisedDown(int amount, int tenths) { return amount + amount * tenths / 10; }
constexpr int raisedUp(int amount, int tenths) { return amount + (amount * tenths + 9) / 10; }

}  // namespace drel
