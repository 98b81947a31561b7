/*
 * Runs once for each row of a table of stage numbers and tunes, building a fresh yard for that
 * stage every time. A run first compares the tune now playing with the row, then walks the view
 * from section to section and finds the pictures of the last frame by how their names begin.
 * Because it reads recorded draws, a tick has to follow each move of the view.
 */
#include <string>

#include "tests/foes/foe_yard.h"

namespace drel {
namespace {

struct Scenery {
  int stage;
  // Compared by address, so stages that share a tune, such as 2 and 3, name the same object.
  const Music* track;
};

class EachStage : public testing::TestWithParam<Scenery> {};

// Where the last frame drew each picture whose name begins so, in screen pixels.
std::vector<Vec2> drawn(const TestGame& t, const std::string& prefix) {
  std::vector<Vec2> places;
  for (const auto& one : t.platform.screen.sprites) {
    if (one.sprite->name.starts_with(prefix)) places.push_back(one.at);
  }
  return places;
}

TEST_P(EachStage, PlaysItsTuneBeforeThreePicturesOfItsOwnThatJoinWithoutAGap) {
  const Scenery& scenery = GetParam();
  FoeYard t(scenery.stage);
  EXPECT_EQ(t.platform.speaker.music, scenery.track);

  const std::string stage = std::to_string(scenery.stage) + "_";
  // Subtracting two converted points cancels the view's own offset and leaves the bare width.
  const double sectionOnScreen = t.game.toScreen({sectionWidth, 0}).x - t.game.toScreen({}).x;
  for (int section = 1; section <= sectionCount; ++section) {
    const std::string name = stage + std::to_string(section) + "_hd";
    // Half way into the section, this picture and the next one share the screen.
    t.game.moveViewTo((section - 0.5) * sectionWidth);
    t.tick();
    const auto here = drawn(t, name);
    ASSERT_EQ(here.size(), 1u) << name;
    EXPECT_EQ(here[0].x, -sectionOnScreen / 2) << name;
    // The last section has no right neighbour to join.
    if (section == sectionCount) continue;
    const auto next = drawn(t, stage + std::to_string(section + 1) + "_hd");
    ASSERT_EQ(next.size(), 1u) << name;
    EXPECT_EQ(next[0].x - here[0].x, sectionOnScreen) << name;
    EXPECT_EQ(next[0].y, here[0].y) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(OneToEight, EachStage,
                         testing::Values(Scenery{1, &mus_stage_1}, Scenery{2, &mus_stages_2_3},
                                         Scenery{3, &mus_stages_2_3}, Scenery{4, &mus_stages_4_6},
                                         Scenery{5, &mus_stage_5}, Scenery{6, &mus_stages_4_6},
                                         Scenery{7, &mus_stage_7}, Scenery{8, &mus_stage_8}),
                         [](const testing::TestParamInfo<Scenery>& scenery) {
                           return "stage_" + std::to_string(scenery.param.stage);
                         });

}  // namespace
}  // namespace drel
