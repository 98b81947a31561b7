/*
 * Holds the eight stages' plans as constant tables and hands them out by stage number. Each row of
 * a stage's table is one wave: its delay, a function that makes its spawner, the place in the
 * first section, and one batch for each section. The plans add the limits on time and on living
 * foes, and point to the rows through spans. Nothing here runs a wave; the director reads a row
 * when its wave is due and calls the stored function.
 */
#include "stage/wave_tables.h"

#include <array>

#include "foes/spawners/spawners.h"

namespace drel {
namespace {

// Gives every kind of spawner the same function type, so that a row can store it as a plain
// pointer. Extra template arguments go to the spawner after its position: by<obj_skel_spawner,
// bombers> spawns one with `bombers` as its second argument.
template <class Spawner, auto... arguments>
p_spawner& by(Game& game, Vec2 at) {
  return game.spawn<Spawner>(at, arguments...);
}
constexpr auto bombers = obj_skel_spawner::Type::bombers;

// Under the middle of the section, or beyond its right border.
constexpr Wave::Place ground = scaled(512, 640);
// Heights grow downwards, so the bees at 140 enter above the orcs at 200.
constexpr Wave::Place side(double y) { return scaled(1024 + 128, y); }

// Goes in a batch's third field, which is true when left out. The spawner is still made, but the
// director does not start it, so the batch's count and interval do nothing.
constexpr bool idle = false;

// The first row's 58 foes at 2 s apart last nearly two minutes, longer than the 70 to 80 s that
// the plan allows a section. The later rows come on top of that steady stream.
constexpr Wave stage1[] = {
    {2_s, by<obj_slime_spawner>, ground, {{58, 2_s}, {58, 2_s}, {58, 2_s}}},
    {5_s, by<obj_bee_spawner>, side(140), {{8, 12_s}, {8, 10_s}, {8, 10_s}}},
    {15_s, by<obj_slime_spawner>, ground, {{13, 8_s}, {20, 5_s}, {25, 4_s}}},
    {20_s, by<obj_bee_spawner>, side(140), {{8, 12_s}, {8, 10_s}, {8, 10_s}}},
    {25_s, by<obj_orc_spawner>, side(200), {{14, 6_s}, {14, 6_s}, {20, 3_s}}},
    {30_s, by<obj_bee_spawner>, side(140), {{5, 12_s}, {5, 10_s}, {5, 8_s}}},
    {35_s, by<obj_slime_spawner>, ground, {{20, 4_s}, {20, 4_s}, {20, 4_s}}},
    {40_s, by<obj_bee_spawner>, side(140), {{5, 12_s}, {5, 10_s}, {5, 10_s}}},
    {45_s, by<obj_orc_spawner>, side(200), {{10, 6_s}, {10, 6_s}, {15, 3_s}}},
    {50_s, by<obj_bee_spawner>, side(170), {{1, 10_s}, {1, 15_s}, {1, 15_s}}},
};

// A row's position gives its wave number, and its delay need not rise with it: the third row has
// 15 s and the fourth 10 s.
constexpr Wave stage2[] = {
    {2_s, by<obj_slime_spawner>, ground, {{55, 2_s}, {55, 2_s}, {55, 2_s}}},
    {5_s, by<obj_skel_spawner>, ground, {{28, 4_s}, {28, 4_s}, {28, 4_s}}},
    {15_s, by<obj_ghost_spawner>, side(260), {{6, 10_s}, {6, 10_s}, {6, 8_s}}},
    {10_s, by<obj_bloom_spawner>, side(260), {{20, 5_s}, {20, 5_s}, {20, 5_s}}},
    {25_s, by<obj_spider_spawner>, side(200), {{12, 5_s}, {12, 5_s}, {20, 3_s}}},
    {30_s, by<obj_ghost_spawner>, side(260), {{5, 12_s}, {5, 10_s}, {5, 8_s}}},
    {35_s, by<obj_slime_spawner>, ground, {{14, 8_s}, {20, 5_s}, {25, 4_s}}},
    {40_s, by<obj_skel_spawner>, ground, {{20, 4_s}, {30, 2.5_s}, {35, 2_s}}},
    {45_s, by<obj_spider_spawner>, side(200), {{10, 6_s}, {10, 6_s}, {10, 3_s}}},
    {50_s, by<obj_slime_spawner>, ground, {{14, 8_s}, {20, 5_s}, {25, 4_s}}},
};

// A plan may have fewer rows than the others, since its span carries the length. Here the second
// and third rows share a delay of 5 s, which puts spiders on the ground side and bats above them.
constexpr Wave stage3[] = {
    {2_s, by<obj_slime_spawner>, ground, {{55, 2_s}, {55, 2_s}, {55, 2_s}}},
    {5_s, by<obj_spider_spawner>, side(200), {{14, 6_s}, {14, 6_s}, {14, 3_s}}},
    {5_s, by<obj_bat_spawner>, side(140), {{7, 12_s}, {7, 10_s}, {7, 8_s}}},
    {10_s, by<obj_slime_spawner>, ground, {{15, 5_s}, {15, 5_s}, {20, 4_s}}},
    {15_s, by<obj_spider_spawner>, side(200), {{10, 6_s}, {15, 4.5_s}, {20, 3_s}}},
    {20_s, by<obj_bat_spawner>, side(140), {{5, 12_s}, {5, 12_s}, {5, 12_s}}},
};

// The orcs at 45 s show how a row grows harder by section: 5 foes at 12 s, 8 at 10 s and 10 at 8
// s, or 60, 80 and 80 s of work.
constexpr Wave stage4[] = {
    {2_s, by<obj_slime_spawner>, ground, {{55, 2_s}, {55, 2_s}, {55, 2_s}}},
    {5_s, by<obj_skel_spawner>, ground, {{28, 4_s}, {28, 4_s}, {28, 4_s}}},
    {15_s, by<obj_garg_spawner>, side(140), {{5, 12_s}, {5, 10_s}, {5, 10_s}}},
    {20_s, by<obj_slime_spawner>, ground, {{7, 10_s}, {7, 9_s}, {9, 8_s}}},
    {25_s, by<obj_orc_spawner>, side(200), {{10, 6_s}, {10, 6_s}, {10, 5_s}}},
    {30_s, by<obj_garg_spawner>, side(140), {{5, 12_s}, {5, 10_s}, {5, 8_s}}},
    {35_s, by<obj_slime_spawner>, ground, {{14, 8_s}, {20, 5_s}, {25, 4_s}}},
    {40_s, by<obj_slime_spawner>, ground, {{14, 8_s, idle}, {20, 5_s, idle}, {25, 4_s, idle}}},
    {45_s, by<obj_orc_spawner>, side(200), {{5, 12_s}, {8, 10_s}, {10, 8_s}}},
    {50_s, by<obj_slime_spawner>, ground, {{14, 8_s}, {20, 5_s}, {25, 4_s}}},
};

// The rows from 25 s on are idle in the first section, which leaves it the first five waves. The
// other two sections get all ten.
constexpr Wave stage5[] = {
    {2_s, by<obj_slime_spawner>, ground, {{55, 2_s}, {55, 2_s}, {55, 2_s}}},
    {5_s, by<obj_pirate_spawner>, side(200), {{18, 5_s}, {18, 5_s}, {21, 4_s}}},
    {10_s, by<obj_bee_spawner>, side(140), {{6, 12_s}, {8, 9.9_s}, {10, 7.9_s}}},
    {15_s, by<obj_skel_spawner, bombers>, ground, {{18, 4_s}, {18, 4_s}, {18, 4_s}}},
    {20_s, by<obj_scorpion_spawner>, side(200), {{14, 5_s}, {14, 5_s}, {17, 4_s}}},
    {25_s, by<obj_bee_spawner>, side(140), {{5, 12_s, idle}, {3, 20_s}, {3, 20_s}}},
    {30_s, by<obj_scorpion_spawner>, side(200), {{10, 6_s, idle}, {5, 10_s}, {10, 5_s}}},
    {35_s, by<obj_slime_spawner>, ground, {{14, 8_s, idle}, {10, 5_s}, {10, 5_s}}},
    {40_s, by<obj_pirate_spawner>, side(200), {{10, 6_s, idle}, {10, 4.75_s}, {16, 3_s}}},
    {45_s, by<obj_slime_spawner>, ground, {{14, 8_s, idle}, {9, 5_s}, {9, 5_s}}},
};

// The opening stream is cut to fit the 100 s sections: 39 foes at 2.5 s take 97.5 s, 45 at 2.1 s
// take 94.5 s and 50 at 1.9 s take 95 s. A change to a count calls for a matching change to its
// interval.
constexpr Wave stage6[] = {
    {2_s, by<obj_ghostminion_spawner>, ground, {{39, 2.5_s}, {45, 2.1_s}, {50, 1.9_s}}},
    {5_s, by<obj_scorpion_spawner>, side(200), {{10, 6_s}, {12, 6_s}, {15, 6_s}}},
    {10_s, by<obj_garg_spawner>, side(140), {{7, 12_s}, {8, 10_s}, {10, 8_s}}},
    {15_s, by<obj_spider_spawner>, side(200), {{14, 6_s}, {17, 5_s}, {20, 4_s}}},
    {20_s, by<obj_ninja_spawner>, side(200), {{10, 8_s}, {10, 8_s}, {15, 6_s}}},
    {25_s, by<obj_scorpion_spawner>, side(200), {{10, 7_s}, {10, 7_s}, {10, 7_s}}},
    {30_s, by<obj_garg_spawner>, side(140), {{3, 20_s}, {3, 20_s}, {3, 20_s}}},
    {35_s, by<obj_spider_spawner>, side(200), {{10, 6_s}, {10, 6_s}, {10, 6_s}}},
    {40_s, by<obj_ninja_spawner>, side(200), {{10, 6_s}, {10, 6_s}, {10, 6_s}}},
    {45_s, by<obj_ghostminion_spawner>, ground, {{10, 5.5_s}, {15, 3.6_s}, {20, 2.25_s}}},
};

// The row at 25 s doubles its density at a constant length: 21 foes at 4 s, 28 at 3 s and 42 at 2
// s all take 84 s, and so end at about 109 s of the section's 110.
constexpr Wave stage7[] = {
    {2_s, by<obj_slime_spawner>, ground, {{55, 2_s}, {55, 2_s}, {55, 2_s}}},
    {5_s, by<obj_ninja_spawner>, side(200), {{19, 6_s}, {19, 6_s}, {23, 5_s}}},
    {10_s, by<obj_ghost_spawner>, side(260), {{8, 12_s}, {8, 12_s}, {8, 12_s}}},
    {15_s, by<obj_bloom_spawner>, side(260), {{20, 5_s}, {20, 5_s}, {20, 5_s}}},
    {20_s, by<obj_ninja_spawner>, side(200), {{10, 9_s}, {10, 9_s}, {15, 6_s}}},
    {25_s, by<obj_ghostminion_spawner>, ground, {{21, 4_s}, {28, 3_s}, {42, 2_s}}},
    {30_s, by<obj_slime_spawner>, ground, {{16, 5_s}, {16, 5_s}, {16, 5_s}}},
    {35_s, by<obj_ninja_spawner>, side(200), {{12, 6_s}, {12, 6_s}, {12, 6_s}}},
    {40_s, by<obj_ninja_spawner>, side(200), {{10, 7_s}, {15, 5_s}, {20, 3.5_s}}},
    {55_s, by<obj_garg_spawner>, side(140), {{5, 12_s}, {6, 10_s}, {8, 8_s}}},
};

// Long intervals spread a few foes over the rest of a section: three bats 25 s apart, from 40 s
// on, reach to about 115 s of its 117.
constexpr Wave stage8[] = {
    {2_s, by<obj_slime_spawner>, ground, {{55, 2_s}, {55, 2_s}, {55, 2_s}}},
    {5_s, by<obj_bat_spawner>, side(140), {{9, 12_s}, {9, 12_s}, {9, 12_s}}},
    {5_s, by<obj_spider_spawner>, side(200), {{18, 6_s}, {24, 4.7_s}, {30, 3.5_s}}},
    {10_s, by<obj_bdragon_spawner>, side(200), {{9, 12_s}, {11, 9.5_s}, {12, 9_s}}},
    {25_s, by<obj_ghostminion_spawner>, ground, {{7, 12_s}, {9, 10_s}, {11, 8_s}}},
    {30_s, by<obj_spider_spawner>, side(200), {{7, 12_s}, {10, 8.5_s}, {12, 7_s}}},
    {35_s, by<obj_skel_spawner>, ground, {{10, 8_s}, {15, 6_s}, {20, 4_s}}},
    {40_s, by<obj_bat_spawner>, side(140), {{3, 25_s}, {3, 25_s}, {3, 25_s}}},
    {45_s, by<obj_spider_spawner>, side(200), {{7, 10_s}, {7, 10_s}, {7, 10_s}}},
    {50_s, by<obj_ghostminion_spawner>, ground, {{10, 7_s}, {10, 7_s}, {10, 7_s}}},
};

// Row 0 is stage 1. After the name come the most foes alive at once, the three sections' time
// limits, the boss's limit and the waves. The spans point into the tables above, which last as
// long as the program, so a plan stays valid wherever it is kept.
constexpr std::array<StagePlan, stageCount> plans{{
    {"obj_level1_mobboss", 10, {70_s, 75_s, 80_s}, 90_s, stage1},
    {"obj_level2_mobboss", 12, {70_s, 75_s, 80_s}, 180_s, stage2},
    {"obj_level3_mobboss", 18, {75_s, 80_s, 85_s}, 120_s, stage3},
    {"obj_level4_mobboss", 20, {75_s, 85_s, 90_s}, 90_s, stage4},
    {"obj_level5_mobboss", 20, {90_s, 90_s, 90_s}, 100_s, stage5},
    {"obj_level6_mobboss", 20, {100_s, 100_s, 100_s}, 100_s, stage6},
    {"obj_level7_mobboss", 20, {110_s, 110_s, 110_s}, 120_s, stage7},
    {"obj_level8_mobboss", 20, {117_s, 117_s, 117_s}, 120_s, stage8},
}};

}  // namespace

// A number outside 1 to 8 throws std::out_of_range: 9 asks for index 8, and 0 becomes a huge
// unsigned index. The result refers to constant data, so a director can hold the reference for its
// whole life.
const StagePlan& stagePlan(int stage) { return plans.at(stage - 1); }

}  // namespace drel
