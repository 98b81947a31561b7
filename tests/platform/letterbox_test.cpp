#include "runtime/letterbox.h"

#include <gtest/gtest.h>

namespace drel {
namespace {

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

TEST(Letterbox, TheScreenFillsAsMuchOfAnyWindowAsItsShapeAllowsAndSitsInTheMiddle) {
  const Vec2 windows[] = {{1920, 1080}, {3840, 2160}, {1000, 1000}, {1600, 500},
                          {1281, 721},  {800, 2000},  {1, 1},       {2560, 1080}};
  for (const Vec2 window : windows) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    const Letterbox box(window);
    const Box& area = box.area();
    const Vec2 size = area.size();

    // Whole pixels, inside the window, touching two of its opposite edges.
    EXPECT_EQ(area.left, std::floor(area.left));
    EXPECT_EQ(area.top, std::floor(area.top));
    EXPECT_GE(area.left, 0);
    EXPECT_GE(area.top, 0);
    EXPECT_LE(area.right, window.x);
    EXPECT_LE(area.bottom, window.y);
    EXPECT_TRUE(size.x == window.x || size.y == window.y);
    // Bars of equal width on both sides, give or take a pixel.
    EXPECT_LE(std::abs((window.x - area.right) - area.left), 1);
    EXPECT_LE(std::abs((window.y - area.bottom) - area.top), 1);
    // The screen's shape, as near as whole pixels come.
    if (window.x > 1) {
      EXPECT_NEAR(size.x / size.y, screenSize.x / screenSize.y, 1.0 / size.y);
    }

    // The screen's corners lie on the area's, and there and back again is where one began.
    expectNear(box.toWindow({}), {area.left, area.top});
    expectNear(box.toWindow(screenSize), {area.right, area.bottom});
    for (const Vec2 point : {Vec2{}, Vec2{960, 540}, Vec2{1919, 1}, Vec2{-50, 1200}}) {
      expectNear(box.toScreen(box.toWindow(point)), point);
    }
  }
}

TEST(Letterbox, APointerOnTheBarsIsOffTheScreen) {
  const Letterbox tall({1000, 1000});
  const Box screen = Box::from({}, screenSize);
  EXPECT_FALSE(screen.contains(tall.toScreen({500, 10})));
  EXPECT_FALSE(screen.contains(tall.toScreen({500, 990})));
  EXPECT_TRUE(screen.contains(tall.toScreen({500, 500})));
  const Letterbox wide({1600, 500});
  EXPECT_FALSE(screen.contains(wide.toScreen({10, 250})));
  EXPECT_FALSE(screen.contains(wide.toScreen({1590, 250})));
}

// SDL gives the mouse in points, which a dense display draws with two pixels or more.
TEST(Letterbox, PointsOfADenseDisplayMapAsThePixelsUnderThem) {
  const std::tuple<Vec2, Vec2, Vec2, Vec2> cases[] = {
      // window in pixels, window in points, mouse in points, on the screen
      {{3840, 2160}, {1920, 1080}, {960, 540}, {960, 540}},
      {{3840, 2160}, {1920, 1080}, {480, 270}, {480, 270}},
      {{2000, 2000}, {1000, 1000}, {500, 218.5}, {960, 0}},
      {{2880, 1800}, {1440, 900}, {0, 45}, {0, 0}},
      {{1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}},
      {{1, 1}, {1, 1}, {0, 0}, {0, 0}},
  };
  for (const auto& [pixels, points, mouse, onScreen] : cases) {
    SCOPED_TRACE(testing::Message()
                 << pixels.x << "x" << pixels.y << " at " << mouse.x << "," << mouse.y);
    const Letterbox box(pixels);
    const Vec2 mapped = box.toScreen(mouse, points);
    EXPECT_NEAR(mapped.x, onScreen.x, screenSize.x / box.area().size().x);
    EXPECT_NEAR(mapped.y, onScreen.y, screenSize.y / box.area().size().y);
  }
  // Shares of the window, as fingers are given.
  expectNear(Letterbox({3840, 2160}).toScreen({0.25, 0.75}, {1, 1}), {480, 810});
}

}  // namespace
}  // namespace drel
