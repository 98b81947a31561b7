/*
 * Checks how a World keeps its instances: when a destroyed one stops counting and when its memory
 * goes, whom a walk over a family meets, and what a change of room clears away. The test classes
 * write their handlers into one Log per test, held by reference, so an expected list states both
 * which handlers ran and in what order. Tests clear the log after spawning where the create
 * entries would be in the way.
 */
#include "tests/runtime/test_world.h"

namespace drel {
namespace {

// Destroys itself in its step and goes on using its own fields, as a handler may.
class Quitter final : public Logger {
 public:
  using Logger::Logger;
  // Calls destroy from inside the handler that destroy itself runs; the log must still show a
  // single destroyed entry.
  bool destroyAgainWhenDestroyed = false;

 private:
  void step() override {
    Logger::step();
    // Taken before destroy, so that the step can see a live reference turn to none while the
    // object's memory is still there.
    const Ref<Quitter> self(*this);
    destroy();
    // Uses the name and the log after destroy, which works only because the memory is kept until
    // the step is over.
    note(alive() ? "alive" : "dead");
    note(self ? "referred to" : "gone");
    destroy();
  }
  void destroyed() override {
    Logger::destroyed();
    if (destroyAgainWhenDestroyed) destroy();
  }
};

// Looks, late in the tick, at whether another's memory is still there.
class Witness final : public Instance {
 public:
  explicit Witness(const bool& freed) : freed_(freed) {}
  // Starts true so that the test fails if endStep never runs.
  bool sawFreed = true;

 private:
  void endStep() override { sawFreed = freed_; }
  const bool& freed_;
};

TEST(Destroy, MarksDeadAtOnceRunsTheHandlerOnceAndFreesAfterTheTick) {
  TestWorld t;
  Log log;
  bool freed = false;
  auto& quitter = t.world.spawn<Quitter>({}, log, "quitter");
  auto& part = t.world.spawn<Logger>({}, log, "part");
  quitter.own(part);
  // The flag is declared after the world and so goes out of scope before it. The instance must be
  // freed within the test, or its destructor would write to a variable that is gone.
  quitter.freed = &freed;
  quitter.destroyAgainWhenDestroyed = true;
  auto& witness = t.world.spawn<Witness>({}, freed);
  const Ref<Logger> partRef(part);
  log.clear();

  t.tick();
  EXPECT_FALSE(witness.sawFreed);
  EXPECT_TRUE(freed);
  // Nothing after the step runs for the dead, and its part goes with it.
  EXPECT_EQ(entriesOf(log, "quitter"),
            (Log{"beginStep", "readKeys", "step", "destroyed", "dead", "gone"}));
  // The part is younger than its owner, whose step destroys it before its own step comes round.
  EXPECT_EQ(entriesOf(log, "part"), (Log{"beginStep", "readKeys", "destroyed"}));
  EXPECT_FALSE(partRef);
  EXPECT_EQ(t.world.count<Logger>(), 0);
}

TEST(Destroy, ARefReadsAsNoneOnceDestroyedAlsoAfterItsSlotIsTaken) {
  TestWorld t;
  Log log;
  auto& first = t.world.spawn<Logger>({}, log, "first");
  const Ref<Logger> toFirst(first);
  ASSERT_EQ(toFirst.get(), &first);

  first.destroy();
  EXPECT_FALSE(toFirst);
  // Made in the same tick, and again after the dead were freed: each may reuse the slot.
  auto& second = t.world.spawn<Logger>({}, log, "second");
  EXPECT_FALSE(toFirst);
  t.tick();
  second.destroy();
  t.tick();
  auto& third = t.world.spawn<Logger>({}, log, "third");
  const Ref<Logger> toThird(third);
  EXPECT_FALSE(toFirst);
  EXPECT_EQ(toThird.get(), &third);
  EXPECT_EQ(Ref<Logger>().get(), nullptr);
  toThird.destroy();
  EXPECT_FALSE(toThird);
  toThird.destroy();  // a second time does nothing
  EXPECT_EQ(entriesOf(log, "third"), (Log{"create", "destroyed"}));
}

// Any class that instances derive from is a family, be it no instance itself.
class Noisy {
 public:
  virtual ~Noisy() = default;
  virtual void speak() = 0;
};

class Animal : public Logger {
 public:
  using Logger::Logger;
  void call() { note("called"); }
};

// Noisy is a second base, so a cat's Noisy address can differ from its Animal address, and a walk
// over each family must yield the matching one.
class Cat final : public Animal, public Noisy {
 public:
  using Animal::Animal;
  void speak() override { note("speaks"); }
};

class Dog final : public Animal {
 public:
  using Animal::Animal;
};

class Stone final : public Instance {
 public:
  // Shares its name with Animal::call, to show that a command goes by class and not by name.
  void call() { ++calls; }
  int calls = 0;
};

// Keeps the addresses in the order of the walk, so comparing the result checks membership and
// order together.
template <class T>
std::vector<T*> membersOf(World& world) {
  std::vector<T*> found;
  for (T& member : world.all<T>()) found.push_back(&member);
  return found;
}

TEST(Families, HoldOnlyTheirMembersOldestFirst) {
  TestWorld t;
  Log log;
  // Nobody has asked for these families yet: they are gathered when first asked for.
  auto& tom = t.world.spawn<Cat>({}, log, "tom");
  t.world.spawn<Stone>({});
  auto& rex = t.world.spawn<Dog>({}, log, "rex");
  auto& kit = t.world.spawn<Cat>({}, log, "kit");

  EXPECT_EQ(membersOf<Animal>(t.world), (std::vector<Animal*>{&tom, &rex, &kit}));
  EXPECT_EQ(membersOf<Noisy>(t.world), (std::vector<Noisy*>{&tom, &kit}));
  EXPECT_EQ(membersOf<Dog>(t.world), (std::vector<Dog*>{&rex}));
  EXPECT_EQ(t.world.count<Instance>(), 4);
  EXPECT_EQ(t.world.find<Cat>(), &tom);

  // Later members join at the end; the dead drop out at once.
  auto& fido = t.world.spawn<Dog>({}, log, "fido");
  tom.destroy();
  EXPECT_EQ(membersOf<Animal>(t.world), (std::vector<Animal*>{&rex, &kit, &fido}));
  EXPECT_EQ(t.world.find<Cat>(), &kit);
  t.tick();
  EXPECT_EQ(membersOf<Noisy>(t.world), (std::vector<Noisy*>{&kit}));
}

TEST(Families, AWalkSkipsWhoDiesOnTheWayAndLeavesOutWhoIsMadeOnTheWay) {
  TestWorld t;
  Log log;
  auto& tom = t.world.spawn<Cat>({}, log, "tom");
  auto& rex = t.world.spawn<Dog>({}, log, "rex");
  t.world.spawn<Cat>({}, log, "kit");
  std::vector<Animal*> seen;
  for (Animal& animal : t.world.all<Animal>()) {
    seen.push_back(&animal);
    if (&animal == &tom) {
      rex.destroy();
      t.world.spawn<Cat>({}, log, "newborn");
    }
  }
  // These are tom and kit: rex died before his turn, and the newborn came after the walk began.
  // The 3 cats counted below are tom, kit and the newborn.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(t.world.count<Cat>(), 3);
}

TEST(Families, ACommandReachesEveryMemberAndNobodyWhenThereIsNone) {
  TestWorld t;
  Log log;
  t.world.send(&Animal::call);
  t.world.send(&Noisy::speak);
  EXPECT_EQ(log, Log{});

  auto& stone = t.world.spawn<Stone>({});
  t.world.spawn<Cat>({}, log, "tom");
  t.world.spawn<Dog>({}, log, "rex");
  log.clear();
  t.world.send(&Animal::call);
  t.world.send(&Noisy::speak);
  // Each send finishes its walk before it returns, so both calls come before tom speaks.
  EXPECT_EQ(log, (Log{"tom called", "rex called", "tom speaks"}));
  EXPECT_EQ(stone.calls, 0);

  t.world.destroyAll<Animal>();
  EXPECT_EQ(log.back(), "rex destroyed");
  EXPECT_EQ(t.world.count<Instance>(), 1);
}

TEST(Rooms, AtTheEndOnlyThoseThatDestroyThemselvesRunTheirHandlerAndTheOldRoomGoesFirst) {
  TestWorld t;
  Log log;
  bool leaverFreed = false;
  bool stayerFreed = false;
  auto& leaver = t.world.spawn<Logger>({}, log, "leaver");
  leaver.leavesWithRoom = true;
  leaver.freed = &leaverFreed;
  auto& stayer = t.world.spawn<Logger>({}, log, "stayer");
  stayer.freed = &stayerFreed;
  auto& lasting = t.world.spawn<Logger>({}, log, "lasting");
  lasting.keepThroughRooms();
  const Ref<Logger> toStayer(stayer);
  t.world.input.addTouchArea(Box::from({}, screenSize), Key::space);
  t.world.sparks.burst({}, SparkSize::small, colours::white);
  t.world.moveViewTo(500);
  t.tick();

  int oldOnesAtBuild = -1;
  bool oldRoomFreedAtBuild = false;
  // The builder runs inside the next tick, not here: its entries survive the clearing of the log
  // below. It captures locals by reference, so that tick must come before they go out of scope.
  t.world.changeRoom([&] {
    oldOnesAtBuild = t.world.count<Logger>();
    oldRoomFreedAtBuild = leaverFreed && stayerFreed;
    log.push_back("build");
    t.world.spawn<Logger>({}, log, "newcomer");
  });
  log.clear();
  t.tick();

  EXPECT_EQ(oldOnesAtBuild, 1);
  EXPECT_TRUE(oldRoomFreedAtBuild);
  EXPECT_FALSE(toStayer);
  EXPECT_EQ(entriesOf(log, "leaver"),
            (Log{"beginStep", "readKeys", "step", "collide", "endStep", "roomEnd", "destroyed"}));
  EXPECT_EQ(entriesOf(log, "stayer"),
            (Log{"beginStep", "readKeys", "step", "collide", "endStep", "roomEnd"}));
  // The change falls between endStep and draw, so the lasting one ends the old room, starts the
  // new one and is drawn once, all in one tick.
  EXPECT_EQ(entriesOf(log, "lasting"), (Log{"beginStep", "readKeys", "step", "collide", "endStep",
                                            "roomEnd", "roomStart", "draw", "drawScreen"}));
  EXPECT_EQ(entriesOf(log, "newcomer"), (Log{"create", "roomStart", "draw", "drawScreen"}));
  // The room's touch areas, sparks and camera went with it.
  t.world.input.moveFinger(1, {10, 10});
  EXPECT_FALSE(t.world.input.keys().held(Key::space));
  EXPECT_EQ(t.world.sparks.count(), 0u);
  EXPECT_EQ(t.world.viewCorner(), (Vec2{}));
}

}  // namespace
}  // namespace drel
