#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "runtime/headless/headless_platform.h"
#include "runtime/instance.h"

namespace drel {

// How the test failures show these.
inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "[" << box.left << ", " << box.top << " to " << box.right << ", " << box.bottom << "]";
}
inline void PrintTo(Frames time, std::ostream* out) { *out << time.count << " frames"; }

// A square of 20 units with its origin in the middle and four frames of animation.
inline constexpr Sprite square{.name = "square",
                               .frames = 4,
                               .size = {20, 20},
                               .origin = {10, 10},
                               .mask = {-10, -10, 10, 10}};
// A floor tile, 200 wide and 20 thick, with its origin on its top edge.
inline constexpr Sprite slab{
    .name = "slab", .size = {200, 20}, .origin = {100, 0}, .mask = {-100, 0, 100, 20}};

// A world with nothing of the game in it, on a platform with no window. The camera shows the room
// at one unit to the pixel, so that screen and room positions agree.
struct TestWorld {
  HeadlessPlatform platform{""};
  World world{platform, screenSize};

  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) world.tick();
  }
};

// What happened to instances, in the order in which it happened.
using Log = std::vector<std::string>;

// An instance that writes each of its handlers into a log as "name handler".
class Logger : public Instance {
 public:
  Logger(Log& log, std::string name) : log_(log), name_(std::move(name)) {
    sprite = &square;
    clickable = true;
  }
  ~Logger() override {
    if (freed) *freed = true;
  }

  void setPass(CollisionPass pass) { collisionPass = pass; }
  void setTimer(Frames time) { timer.set(time); }
  void setClickable(bool wanted) { clickable = wanted; }
  void keepThroughRooms() { persistent = true; }

  bool* freed = nullptr;        // set when its memory goes
  bool leavesWithRoom = false;  // destroys itself at the room's end

 protected:
  void note(const std::string& what) { log_.push_back(name_ + " " + what); }

  void create() override { note("create"); }
  void beginStep() override { note("beginStep"); }
  void readKeys() override { note("readKeys"); }
  void mousePress() override { note("mousePress"); }
  void mouseHold() override { note("mouseHold"); }
  void mouseRelease() override { note("mouseRelease"); }
  void mouseLeave() override { note("mouseLeave"); }
  void step() override { note("step"); }
  void collide() override { note("collide"); }
  void endStep() override { note("endStep"); }
  void animationEnd() override { note("animationEnd"); }
  void draw(Canvas& /*canvas*/) override { note("draw"); }
  void drawScreen(Canvas& /*canvas*/) override { note("drawScreen"); }
  void destroyed() override { note("destroyed"); }
  void roomStart() override { note("roomStart"); }
  void roomEnd() override {
    note("roomEnd");
    if (leavesWithRoom) destroy();
  }

  Timer timer{this, [this] { note("timer"); }};
  Log& log_;

 private:
  std::string name_;
};

// The entries of a log that begin with `name`.
inline Log entriesOf(const Log& log, const std::string& name) {
  Log found;
  for (const std::string& entry : log) {
    if (entry.starts_with(name + " ")) found.push_back(entry.substr(name.size() + 1));
  }
  return found;
}

}  // namespace drel
