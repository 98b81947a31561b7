/*
 * Keeps a table with one entry for each stage's boss: a function that spawns it and its starting
 * place relative to the section's right border. spawnBoss() looks up the entry, shifts the place
 * by the border and hands back the boss as a plain foe.
 */
#include "foes/bosses/bosses.h"

#include <array>

#include "foes/bosses/cat_lady.h"
#include "foes/bosses/flying_bosses.h"
#include "foes/bosses/ghost_boss.h"
#include "foes/bosses/pirate_captain.h"
#include "foes/bosses/slime_king.h"
#include "foes/bosses/spider_boss.h"
#include "foes/bosses/white_ninja.h"

namespace drel {
namespace {

// Where the bosses start, measured from the section's right border.
constexpr Vec2 beyondTheWall{64 * scale, floorY - 96 * scale};
constexpr Vec2 underTheFloor{-128 * scale, scoreRowY};
constexpr Vec2 aboveTheView = scaled(-128, -170);

// Gives each boss type a function of the same signature, so that its address fits the table.
template <class Type>
p_bads& make(Game& game, Vec2 at) {
  return game.spawn<Type>(at);
}

struct Entry {
  p_bads& (*make)(Game&, Vec2);
  Vec2 start;
};

// The order is the order of the stages: stage 2 reads index 1, the ghost boss, which starts 128 *
// scale left of the border.
constexpr std::array<Entry, stageCount> entries{{
    {make<obj_SlimeBoss>, beyondTheWall},
    {make<obj_ghostboss>, underTheFloor},
    {make<obj_spiderboss>, beyondTheWall},
    {make<obj_bossimp>, aboveTheView},
    {make<obj_pirate_captain>, beyondTheWall},
    {make<obj_catlady>, beyondTheWall},
    {make<obj_white_ninja>, beyondTheWall},
    {make<obj_dragon_boss>, aboveTheView},
}};

}  // namespace

p_bads& spawnBoss(Game& game, int stage, double rightBorder) {
  // at() throws std::out_of_range for a stage below 1 or past the table.
  const Entry& entry = entries.at(stage - 1);
  return entry.make(game, entry.start + Vec2{rightBorder, 0});
}

}  // namespace drel
