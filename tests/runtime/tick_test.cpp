#include <algorithm>

#include "tests/runtime/test_world.h"

namespace drel {
namespace {

constexpr Vec2 cursor{100, 100};

void pressAndRelease(Mouse& mouse) {
  mouse.set(MouseButton::left, true);
  mouse.set(MouseButton::left, false);
}

TEST(Tick, RunsEachPhaseForEveryInstanceBeforeTheNextBegins) {
  TestWorld t;
  Log log;
  auto& older = t.world.spawn<Logger>(cursor, log, "A");
  auto& younger = t.world.spawn<Logger>(cursor, log, "B");
  // The younger collides in an earlier pass, and both wrap their animation in this tick.
  younger.setPass(CollisionPass::first);
  for (Logger* one : {&older, &younger}) {
    one->setTimer(1_frames);
    one->animationSpeed = square.frames;
  }
  t.world.input.mouse.position = cursor;
  t.world.input.mouse.set(MouseButton::left, true);
  log.clear();

  t.tick();
  EXPECT_EQ(log,
            (Log{"A beginStep",  "B beginStep",    "A timer",        "B timer",     "A readKeys",
                 "B readKeys",   "A mousePress",   "B mousePress",   "A mouseHold", "B mouseHold",
                 "A step",       "B step",         "B collide",      "A collide",   "A endStep",
                 "B endStep",    "A animationEnd", "B animationEnd", "A draw",      "B draw",
                 "A drawScreen", "B drawScreen"}));
}

// Writes where it stands in each phase that follows the step.
class Faller final : public Instance {
 public:
  Faller() {
    sprite = &square;
    velocity = {3, 0};
    gravity = 2;
  }

  std::vector<Vec2> seen;

 private:
  void step() override { seen.push_back(position); }
  void collide() override { seen.push_back(position); }
  void endStep() override { seen.push_back(position); }
};

TEST(Tick, MovesBetweenTheStepAndTheCollisionsAddingGravityFirst) {
  TestWorld t;
  auto& faller = t.world.spawn<Faller>({10, 10});
  t.tick(2);
  EXPECT_EQ(faller.seen, (std::vector<Vec2>{{10, 10},
                                            {13, 12},
                                            {13, 12},  // speed 2 down
                                            {13, 12},
                                            {16, 16},
                                            {16, 16}}));  // then 4
  EXPECT_EQ(faller.velocity, (Vec2{3, 4}));
}

// Opens a second button under the cursor when it is pressed, as a menu opens a popup.
class Opener final : public Logger {
 public:
  using Logger::Logger;
  Logger* opened = nullptr;

 private:
  void mousePress() override {
    Logger::mousePress();
    if (opened) return;
    opened = &world().spawn<Logger>(position, log_, "new");
    opened->setTimer(1_frames);
  }
};

TEST(Tick, AnInstanceMadeDuringATickIsCreatedAndDrawnButRunsNothingElseUntilTheNext) {
  TestWorld t;
  Log log;
  auto& opener = t.world.spawn<Opener>(cursor, log, "opener");
  t.world.input.mouse.position = cursor;
  pressAndRelease(t.world.input.mouse);

  t.tick();
  // The click that opened it does not reach it, nor does its timer count down.
  EXPECT_EQ(entriesOf(log, "new"), (Log{"create", "draw", "drawScreen"}));
  ASSERT_NE(opener.opened, nullptr);
  EXPECT_EQ(opener.opened->position, cursor);

  log.clear();
  t.world.input.mouse.set(MouseButton::left, true);
  t.tick();
  EXPECT_EQ(entriesOf(log, "new"), (Log{"beginStep", "timer", "readKeys", "mousePress", "mouseHold",
                                        "step", "collide", "endStep", "draw", "drawScreen"}));
}

// Under the cursor with others; pressing it moves one of them away, destroys another and opens a
// third under the cursor.
class Meddler final : public Logger {
 public:
  using Logger::Logger;
  Logger* moved = nullptr;
  Logger* destroyed = nullptr;

 private:
  void mousePress() override {
    Logger::mousePress();
    moved->position = {800, 800};
    destroyed->destroy();
    world().spawn<Logger>(cursor, log_, "opened");
  }
};

TEST(Tick, MouseEventsReachEveryoneUnderTheCursorAsTheyStoodBeforeTheFirstHandler) {
  TestWorld t;
  Log log;
  auto& meddler = t.world.spawn<Meddler>(cursor, log, "meddler");
  auto& moved = t.world.spawn<Logger>(cursor + Vec2{5, 0}, log, "moved");
  auto& hidden = t.world.spawn<Logger>(cursor - Vec2{5, 5}, log, "hidden");
  auto& deaf = t.world.spawn<Logger>(cursor, log, "deaf");
  t.world.spawn<Logger>(cursor + Vec2{30, 0}, log, "aside");
  auto& doomed = t.world.spawn<Logger>(cursor, log, "doomed");
  hidden.visible = false;
  deaf.setClickable(false);
  meddler.moved = &moved;
  meddler.destroyed = &doomed;
  t.world.input.mouse.position = cursor;
  pressAndRelease(t.world.input.mouse);

  const auto mouseEntries = [&](const std::string& name) {
    Log found = entriesOf(log, name);
    std::erase_if(found, [](const std::string& entry) { return !entry.starts_with("mouse"); });
    return found;
  };
  const Log click{"mousePress", "mouseHold", "mouseRelease"};
  t.tick();
  EXPECT_EQ(mouseEntries("meddler"), click);
  EXPECT_EQ(mouseEntries("moved"), click);
  EXPECT_EQ(mouseEntries("hidden"), click);
  for (const char* untouched : {"deaf", "aside", "doomed", "opened"}) {
    EXPECT_EQ(mouseEntries(untouched), Log{}) << untouched;
  }

  // The one that was moved away is left in the next tick; the others once the cursor goes.
  log.clear();
  t.tick();
  EXPECT_EQ(mouseEntries("moved"), Log{"mouseLeave"});
  EXPECT_EQ(mouseEntries("meddler"), Log{});
  t.world.input.mouse.position = {-1, -1};
  t.tick();
  for (const char* left : {"meddler", "hidden", "opened"}) {
    EXPECT_EQ(mouseEntries(left), Log{"mouseLeave"}) << left;
  }
  EXPECT_EQ(mouseEntries("moved"), Log{"mouseLeave"});
}

TEST(Tick, DrawsDeeperInstancesFirstAndEqualsOldestFirst) {
  TestWorld t;
  Log log;
  auto& a = t.world.spawn<Logger>({}, log, "A");
  auto& b = t.world.spawn<Logger>({}, log, "B");
  auto& c = t.world.spawn<Logger>({}, log, "C");
  a.depth = 5;
  b.depth = 10;
  c.depth = 5;
  const auto drawOrder = [&] {
    Log order;
    for (const std::string& entry : log) {
      if (entry.ends_with(" draw")) order.push_back(entry.substr(0, 1));
    }
    log.clear();
    return order;
  };

  t.tick();
  EXPECT_EQ(drawOrder(), (Log{"B", "A", "C"}));
  c.depth = 30;
  a.depth = 10;
  t.tick();
  EXPECT_EQ(drawOrder(), (Log{"C", "A", "B"}));
  // One made later at the same depth goes after the older.
  auto& d = t.world.spawn<Logger>({}, log, "D");
  d.depth = 30;
  log.clear();
  t.tick();
  EXPECT_EQ(drawOrder(), (Log{"C", "D", "A", "B"}));
}

// Some of its state moves on as it is drawn, like a fade.
class Fader final : public Instance {
 public:
  explicit Fader(bool lasting = false) { persistent = lasting; }

  int drawn = 0;
  int drawnOnScreen = 0;

 private:
  void draw(Canvas& /*canvas*/) override { ++drawn; }
  void drawScreen(Canvas& /*canvas*/) override { ++drawnOnScreen; }
};

TEST(Tick, DrawsOncePerTickAlsoWhenTheRoomChanges) {
  TestWorld t;
  auto& lasting = t.world.spawn<Fader>({}, true);
  Fader* next = nullptr;
  t.tick(3);
  t.world.changeRoom([&] { next = &t.world.spawn<Fader>({}); });
  t.tick();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->drawn, 1);
  t.tick(2);
  EXPECT_EQ(next->drawn, 3);
  EXPECT_EQ(next->drawnOnScreen, 3);
  EXPECT_EQ(lasting.drawn, 6);
  EXPECT_EQ(lasting.drawnOnScreen, 6);
}

}  // namespace
}  // namespace drel
