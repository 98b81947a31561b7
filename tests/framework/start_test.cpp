/*
 * Runs a game tick by tick on a recording platform and checks what it drew, logged and created,
 * from the first tick to the menu and on through room changes. Those changes go through a curtain
 * object that lives across the switch. curtainFall turns the life of one curtain into a list of
 * frames, which is then held against the moment at which the room changes.
 */
#include <algorithm>
#include <vector>

#include "framework/curtain.h"
#include "framework/effects/flame_sounds.h"
#include "framework/game_controller.h"
#include "framework/gamepad.h"
#include "framework/records.h"
#include "tests/test_game.h"

namespace drel {
namespace {

TEST(StartUp, ShowsBothSplashesAcrossTheScreenAndThenTheMenu) {
  TestGame t;
  t.tick();
  EXPECT_TRUE(t.platform.screen.sprites.empty());

  for (const Sprite* splash : {&pic_publisher_splash, &pic_studio_splash}) {
    ASSERT_TRUE(t.waitUntil([&] { return t.timesDrawn(*splash) == 1; }, 1.25_s));
    // The splash has to be the first thing drawn, and it is read before the next tick redraws the
    // screen.
    const auto& drawn = t.platform.screen.sprites.front();
    const Box covered = splash->bounds().scaledBy(drawn.look.scale).movedBy(drawn.at);
    EXPECT_EQ(covered.size(), screenSize);
    EXPECT_EQ(covered.centre(), screenSize / 2);
  }

  EXPECT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd, 2.5_s));
  EXPECT_EQ(t.timesLogged("Set Language OS = en"), 1);
  EXPECT_TRUE(t.platform.warnings.empty());
}

TEST(StartUp, TellsTheDeviceFromTheSystemAndTheKindOfMachine) {
  const std::tuple<System, DeviceKind, Device> machines[] = {
      {System::iOs, DeviceKind::iPad, Device::iPad},
      {System::iOs, DeviceKind::iPadRetina, Device::iPadRetina},
      {System::iOs, DeviceKind::iPhone, Device::iPhone},
      {System::iOs, DeviceKind::iPhone5, Device::iPhone5},
      {System::iOs, DeviceKind::iPhoneRetina, Device::iPhoneRetina},
      {System::iOs, DeviceKind::other, Device::iPad},
      {System::android, DeviceKind::iPhone, Device::android},
      {System::android, DeviceKind::other, Device::android},
      {System::macOs, DeviceKind::iPadRetina, Device::desktop},
      {System::windows, DeviceKind::other, Device::desktop},
      {System::gnuLinux, DeviceKind::iPhone5, Device::desktop},
      {System::unknown, DeviceKind::other, Device::desktop},
  };
  for (const auto& [system, kind, device] : machines) {
    SCOPED_TRACE(static_cast<int>(system) * 10 + static_cast<int>(kind));
    TestGame t;
    // Both are set between construction and the first tick, so the game has to read them during
    // that tick.
    t.platform.reportedSystem = system;
    t.platform.reportedDevice = kind;
    t.tick();
    EXPECT_EQ(t.game.os, system);
    EXPECT_EQ(t.game.device, device);
    EXPECT_EQ(t.timesLogged("Store - OSX"), system == System::macOs ? 1 : 0);
  }
}

TEST(StartUp, MakesEachLongLivedControllerOnceAndTheGameControllerAtOneAndAQuarterSeconds) {
  TestGame t;
  t.tick(2);
  EXPECT_EQ(t.game.count<_achController>(), 1);
  EXPECT_EQ(t.game.count<flame_SFX>(), 1);
  // Two frames are already spent, so this ends 1.25 s after the start, and the single tick that
  // follows must be the one that makes the controller.
  t.wait(1.25_s - 2_frames);
  EXPECT_EQ(t.game.count<_mgc>(), 0);
  t.tick();
  EXPECT_EQ(t.game.count<_mgc>(), 1);

  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  // The tour below ends in the room it began in, so the counts can be compared: a higher one would
  // mean that a room left its pictures loaded.
  const int pictures = t.platform.screen.loadedPictures;
  for (const Room room : {Room::rm_town_hd, Room::rm_game_hd, Room::rm_mainmenu_hd}) {
    t.game.goToRoom(room);
    ASSERT_TRUE(t.waitForRoom(room));
  }
  EXPECT_EQ(t.game.count<_achController>(), 1);
  EXPECT_EQ(t.game.count<flame_SFX>(), 1);
  EXPECT_EQ(t.game.count<_mgc>(), 1);
  EXPECT_EQ(t.platform.screen.loadedPictures, pictures);
}

struct CurtainFrame {
  double middle;  // of the curtain, on the screen
  Room room;
};

// How each frame showed the curtain, for as long as it lived.
std::vector<CurtainFrame> curtainFall(TestGame& t, Room to) {
  std::vector<CurtainFrame> frames;
  t.game.goToRoom(to);
  for (t.tick(); t.game.find<vfx_trans>(); t.tick()) {
    const auto& drawn = t.platform.screen.sprites;
    const auto curtain =
        std::ranges::find(drawn, &spr_curtain, &RecordingVideo::DrawnSprite::sprite);
    // A frame in which the curtain lives but is not drawn leaves no entry, so the length of the
    // list counts drawn frames.
    if (curtain == drawn.end()) continue;
    const Box covered = spr_curtain.bounds().scaledBy(curtain->look.scale).movedBy(curtain->at);
    EXPECT_EQ(covered.size(), (Vec2{screenSize.x, 3 * screenSize.y}));
    EXPECT_EQ(covered.left, 0);
    frames.push_back({curtain->at.y, t.game.room()});
  }
  return frames;
}

TEST(Curtain, FallsToTheSwitchStandsThreeFramesOverTheWholeScreenAndFallsOut) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  const std::vector<CurtainFrame> frames = curtainFall(t, Room::rm_town_hd);

  // The curtain is three screens tall and moves a tenth of a screen height each frame. From -1.5 D
  // to D / 2 is 2 D, so 20 steps; then it stands for three frames; then 20 more steps take it to
  // 2.5 D, where its top edge is at D, which leaves 19 of them drawn.
  const double D = screenSize.y;
  const double step = 3 * D / 30;
  // The last of its 43 frames lies wholly below the screen and is not drawn.
  ASSERT_EQ(std::ssize(frames), 20 + 3 + 19);
  EXPECT_DOUBLE_EQ(frames.front().middle, -1.5 * D + step);
  // It arrives at the switch, and stands there three frames more reaching from -D to 2D.
  for (int frame = 19; frame <= 22; ++frame) EXPECT_DOUBLE_EQ(frames[frame].middle, D / 2);
  EXPECT_DOUBLE_EQ(frames[23].middle, D / 2 + step);
  EXPECT_DOUBLE_EQ(frames.back().middle, 2.5 * D - step);
  EXPECT_TRUE(std::ranges::is_sorted(frames, {}, &CurtainFrame::middle));
  // The room changes behind it, once it covers the screen.
  EXPECT_EQ(frames[19].room, Room::rm_mainmenu_hd);
  // Index 20 is the first of the three standing frames, so the screen is covered both just before
  // and just after the switch.
  EXPECT_EQ(frames[20].room, Room::rm_town_hd);
  EXPECT_EQ(t.game.count<vfx_trans>(), 0);
}

TEST(Curtain, OneToTheRoomItFallsInBuildsThatRoomAnew) {
  TestGame t;
  t.enter(Room::rm_slayer_hd);
  // The room's name does not change here, so the rebuild shows in the death of an object that
  // belonged to the old room.
  const Ref<_gpad_conn> before = t.the<_gpad_conn>();
  t.game.goToRoom(Room::rm_slayer_hd);
  ASSERT_TRUE(t.waitUntil([&] { return !before; }, 1_s));
  EXPECT_EQ(t.game.room(), Room::rm_slayer_hd);
  EXPECT_EQ(t.game.count<_gpad_conn>(), 1);
}

TEST(Curtain, ASecondRequestWhileItFallsOnlyChangesWhereItLeads) {
  TestGame t;
  t.enter(Room::rm_mainmenu_hd);
  t.game.goToRoom(Room::rm_ending_hd);
  // Ten of the 20 steps down: the curtain has not reached the switch, so its destination can still
  // change.
  t.tick(10);
  t.game.goToRoom(Room::rm_town_hd);
  EXPECT_EQ(t.game.count<vfx_trans>(), 1);

  ASSERT_TRUE(t.waitUntil([&] { return t.game.room() != Room::rm_mainmenu_hd; }));
  EXPECT_EQ(t.game.room(), Room::rm_town_hd);
  // Last in the list means drawn last, so the curtain lies over the new room in the frame of the
  // switch.
  const auto& last = t.platform.screen.sprites.back();
  EXPECT_EQ(last.sprite, &spr_curtain);
  EXPECT_EQ(last.at.y, screenSize.y / 2);

  t.game.goToRoom(Room::rm_mainmenu_hd);
  EXPECT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
}

}  // namespace
}  // namespace drel
