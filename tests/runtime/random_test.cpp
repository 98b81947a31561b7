/*
 * Checks that Random repeats its numbers for the same seed and keeps to the ends of a range. Each
 * generator here is seeded with a fixed number, so a run repeats exactly.
 */
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace drel {
namespace {

std::vector<double> draws(std::uint64_t seed) {
  Random random;
  random.seed(seed);
  std::vector<double> drawn;
  drawn.reserve(50);
  for (int i = 0; i < 50; ++i) drawn.push_back(random.real());
  return drawn;
}

TEST(Random, ASeedGivesTheSameNumbersEveryTime) {
  EXPECT_EQ(draws(1), draws(1));
  EXPECT_EQ(draws(0), draws(0));
  EXPECT_NE(draws(1), draws(2));
  // Fixed across compilers and libraries, so that a recorded run replays anywhere.
  Random random;
  random.seed(42);
  // The items of a braced list are evaluated left to right, so both arrays take their draws in the
  // same order.
  const std::array first{random.between(0, 1000), random.between(0, 1000), random.between(0, 1000)};
  Random again;
  again.seed(42);
  EXPECT_EQ(first,
            (std::array{again.between(0, 1000), again.between(0, 1000), again.between(0, 1000)}));
}

TEST(Random, RangesKeepToTheirEnds) {
  Random random;
  random.seed(7);
  std::set<int> whole;
  std::set<int> reversed;
  std::set<int> choices;
  // So many draws make it practically certain that each of the six whole numbers turns up, 3
  // included, while real stays below 3.
  for (int i = 0; i < 2000; ++i) {
    const double real = random.real(-2, 3);
    EXPECT_GE(real, -2);
    EXPECT_LT(real, 3);
    whole.insert(random.between(-2, 3));
    reversed.insert(random.between(3, -2));
    choices.insert(random.choose(std::array{10, 20, 30}));
    EXPECT_EQ(random.between(4, 4), 4);
  }
  EXPECT_EQ(whole, (std::set{-2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(reversed, whole);
  EXPECT_EQ(choices, (std::set{10, 20, 30}));

  const Frames wait = random.between(1_s, 2_s);
  EXPECT_GE(wait, 1_s);
  EXPECT_LE(wait, 2_s);
  EXPECT_EQ(wait.count, wait.whole());
}

}  // namespace
}  // namespace drel
