#include "foes/monsters/skeletons.h"
#include "foes/spawners/spawners.h"
#include "tests/foes/foe_yard.h"

namespace drel {
namespace {

// How each monster comes in, and how it moves once it is in.
enum class Way { ground, air, dash };

struct Kind {
  const char* name;
  p_spawner& (*bringer)(Game&, Vec2);
  Vec2 place;  // where stage 1's director would put its spawner in the first section
  Way way;
  bool fromTheSides;  // it walks or flies in across a border
  p_bads* (*first)(Game&);
};

template <class Spawner, auto... arguments>
p_spawner& by(Game& game, Vec2 at) {
  return game.spawn<Spawner>(at, arguments...);
}
template <class Monster>
p_bads* first(Game& game) {
  return game.find<Monster>();
}

constexpr Vec2 ground = scaled(512, 640);
constexpr Vec2 side(double y) { return scaled(1024 + 128, y); }
constexpr auto bombers = obj_skel_spawner::Type::bombers;

const Kind kinds[] = {
    {"slime", by<obj_slime_spawner>, ground, Way::ground, false, first<m_slime>},
    {"baby_dragon", by<obj_bdragon_spawner>, side(200), Way::ground, false, first<m_baby_dragon>},
    {"bat", by<obj_bat_spawner>, side(140), Way::air, true, first<m_bat>},
    {"bee", by<obj_bee_spawner>, side(140), Way::air, true, first<m_bee>},
    {"bloom", by<obj_bloom_spawner>, side(260), Way::ground, false, first<m_bloom>},
    {"gargoyle", by<obj_garg_spawner>, side(140), Way::air, true, first<m_garg>},
    {"ghost", by<obj_ghost_spawner>, side(260), Way::air, true, first<m_ghost>},
    {"ghost_minion", by<obj_ghostminion_spawner>, ground, Way::ground, false, first<m_ghostminion>},
    {"scorpion", by<obj_scorpion_spawner>, side(200), Way::ground, true, first<m_scorpion>},
    {"spider", by<obj_spider_spawner>, side(200), Way::ground, false, first<m_spider>},
    {"orc", by<obj_orc_spawner>, side(200), Way::dash, true, first<m_orc>},
    {"skeleton", by<obj_skel_spawner>, ground, Way::ground, false, first<m_skel>},
    {"skeleton_bomber", by<obj_skel_spawner, bombers>, ground, Way::ground, false,
     first<m_skel_bomb>},
    {"pirate", by<obj_pirate_spawner>, side(200), Way::dash, true, first<m_pirate>},
    {"ninja", by<obj_ninja_spawner>, side(200), Way::dash, true, first<m_ninja>},
};

class EveryMonster : public testing::TestWithParam<Kind> {};

bool between(double value, double low, double high) { return value > low && value < high; }

// Inside the first section, and for a walker on the floor line.
bool isIn(const p_bads& foe, Way way) {
  const Box body = foe.box();
  const bool inside = between(body.left, 0, sectionWidth) && between(body.right, 0, sectionWidth);
  const bool placed = way == Way::air ? body.bottom < floorY : std::abs(body.bottom - floorY) < 1;
  return !foe.spawnin && inside && placed;
}

TEST_P(EveryMonster, ComesInPastTheWallFallsToTheSwordAndIsGone) {
  const Kind& kind = GetParam();
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    FoeYard t;
    t.game.random.seed(seed);
    // Out of the way: beyond the section's right wall, or for those that come across the borders
    // in the last section.
    t.hero().position.x = kind.fromTheSides ? 5 * sectionWidth / 2 : sectionWidth + 32 * scale;
    kind.bringer(t.game, kind.place).startSpawning(1, 1_s);
    ASSERT_TRUE(t.runUntil([&] { return kind.first(t.game) != nullptr; }, 1_s));
    Ref<p_bads> foe = *kind.first(t.game);

    ASSERT_TRUE(t.runUntil([&] { return foe && isIn(*foe, kind.way); }, 8_s));
    if (kind.way != Way::dash) {
      // Walls turn it, so that it stays in the section where it came in.
      t.run(5_s);
      ASSERT_TRUE(foe);
      EXPECT_TRUE(isIn(*foe, kind.way)) << foe->position.x << ", " << foe->position.y;
    }

    // Held on the sword's edge until it falls, as though the hero had caught it there.
    const int kills = t.director().KoCount + t.director().KoTotal;
    ASSERT_TRUE(t.hero().weapon);
    const Box sword = t.hero().weapon->box();
    ASSERT_TRUE(t.runUntil(
        [&] {
          if (foe->canhit) foe->position += sword.centre() - foe->box().centre();
          return foe->dying();
        },
        3_s));
    EXPECT_EQ(t.director().KoCount + t.director().KoTotal, kills + 1);

    EXPECT_TRUE(t.runUntil([&] { return !foe; }, 3_s));
    EXPECT_TRUE(t.runUntil([&] { return t.director().AliveCount() == 0; }, 3_s));
  }
}

INSTANTIATE_TEST_SUITE_P(FifteenKinds, EveryMonster, testing::ValuesIn(kinds),
                         [](const testing::TestParamInfo<Kind>& kind) { return kind.param.name; });

}  // namespace
}  // namespace drel
