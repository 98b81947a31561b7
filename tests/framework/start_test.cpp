#include <algorithm>

#include "framework/curtain.h"
#include "tests/test_game.h"

namespace drel {
namespace {

TEST(StartUp, ShowsBothSplashesAcrossTheScreenAndThenTheMenu) {
  TestGame t;
  t.tick();
  EXPECT_TRUE(t.platform.screen.sprites.empty());

  for (const Sprite* splash : {&pic_publisher_splash, &pic_studio_splash}) {
    ASSERT_TRUE(t.waitUntil([&] { return t.timesDrawn(*splash) == 1; }, 1.25_s));
    const auto& drawn = t.platform.screen.sprites.front();
    const Box covered = splash->bounds().scaledBy(drawn.look.scale).movedBy(drawn.at);
    EXPECT_EQ(covered.size(), screenSize);
    EXPECT_EQ(covered.centre(), screenSize / 2);
  }

  EXPECT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd, 2.5_s));
  EXPECT_EQ(t.timesLogged("Set Language OS = en"), 1);
  EXPECT_TRUE(t.platform.warnings.empty());
}

TEST(Curtain, ASecondRequestWhileItFallsOnlyChangesWhereItLeads) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  t.game.goToRoom(Room::rm_ending_hd);
  t.tick(10);
  t.game.goToRoom(Room::rm_town_hd);
  EXPECT_EQ(t.game.count<vfx_trans>(), 1);

  ASSERT_TRUE(t.waitUntil([&] { return t.game.room() != Room::rm_mainmenu_hd; }));
  EXPECT_EQ(t.game.room(), Room::rm_town_hd);
  const auto& last = t.platform.screen.sprites.back();
  EXPECT_EQ(last.sprite, &spr_curtain);
  EXPECT_EQ(last.at.y, screenSize.y / 2);

  t.game.goToRoom(Room::rm_mainmenu_hd);
  EXPECT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
}

}  // namespace
}  // namespace drel
