#include "tests/runtime/test_world.h"

namespace drel {
namespace {

TEST(Masks, OverlapOnlyWhereTheyShareSomeArea) {
  const Box unit = Box::from({0, 0}, {10, 10});
  const struct {
    const char* what;
    Box other;
    bool overlaps;
  } cases[] = {
      {"the same", unit, true},
      {"inside", Box::from({2, 2}, {2, 2}), true},
      {"half a unit in from the right", Box::from({9.5, 0}, {10, 10}), true},
      {"side by side", Box::from({10, 0}, {10, 10}), false},
      {"one above the other", Box::from({0, -10}, {10, 10}), false},
      {"corner to corner", Box::from({10, 10}, {5, 5}), false},
      {"side by side but for rounding", Box::from({10 - 1e-9, 3}, {4, 4}), false},
      {"apart", Box::from({20, 20}, {5, 5}), false},
      {"a point inside", Box::from({5, 5}, {0, 0}), false},
      {"a line across", Box::from({-5, 5}, {20, 0}), false},
  };
  for (const auto& [what, other, overlaps] : cases) {
    EXPECT_EQ(unit.overlaps(other), overlaps) << what;
    EXPECT_EQ(other.overlaps(unit), overlaps) << what;
  }
}

// Something solid to stand on, or to walk into.
class Floor final : public Instance {
 public:
  Floor() { sprite = &slab; }
};

class Block : public Instance {
 public:
  explicit Block(const Sprite* shape = &square) { sprite = shape; }
};

TEST(Masks, InstancesMeetBySpriteOrMaskAndOneWithNeitherMeetsNothing) {
  TestWorld t;
  auto& floor = t.world.spawn<Floor>({100, 100});
  auto& standing = t.world.spawn<Block>({100, 90});
  auto& sunk = t.world.spawn<Block>({100, 95});
  auto& shapeless = t.world.spawn<Block>({100, 110}, nullptr);
  auto& masked = t.world.spawn<Block>({100, 110}, nullptr);
  masked.mask = &square;

  EXPECT_FALSE(standing.meets(floor));
  EXPECT_TRUE(standing.meets(floor, {0, 1}));
  EXPECT_TRUE(sunk.meets(floor));
  EXPECT_FALSE(shapeless.meets(floor));
  EXPECT_FALSE(floor.meets(shapeless));
  EXPECT_TRUE(masked.meets(floor));
  // A mirrored or scaled look moves the mask with it.
  standing.look.scale = {-1, 2};
  EXPECT_TRUE(standing.meets(floor));
  EXPECT_EQ(standing.box(), (Box{90, 70, 110, 110}));
}

using Touched = std::vector<const Block*>;

// Notes whom it touches in its collision pass; it is of the family that it touches itself.
class Toucher final : public Block {
 public:
  Toucher(Touched& touched, bool brief) : touched_(touched), brief_(brief) {}

 private:
  void collide() override {
    forEachTouching<Block>([this](Block& other) {
      touched_.push_back(&other);
      if (brief_) destroy();
    });
  }

  Touched& touched_;
  bool brief_;  // dies of its first touch
};

TEST(Collisions, TouchEachOverlappingMemberOnceButNeverThemselves) {
  TestWorld t;
  Touched touched;
  t.world.spawn<Toucher>({100, 100}, touched, false);
  auto& near = t.world.spawn<Block>({110, 110});
  t.world.spawn<Block>({120, 100});  // edge to edge
  auto& far = t.world.spawn<Block>({200, 100});
  auto& over = t.world.spawn<Block>({95, 100});
  t.tick();
  EXPECT_EQ(touched, (Touched{&near, &over}));

  // One that dies of its first touch touches no more.
  Touched briefly;
  t.world.spawn<Toucher>({200, 100}, briefly, true);
  t.world.spawn<Block>({205, 100});
  t.tick();
  EXPECT_EQ(briefly, Touched{&far});
}

TEST(Collisions, RunInTheirPassesWhateverTheirAge) {
  TestWorld t;
  Log log;
  const CollisionPass passes[] = {CollisionPass::last, CollisionPass::second, CollisionPass::first,
                                  CollisionPass::second};
  for (const char* name : {"foe", "hero", "weapon", "spell"}) {
    t.world.spawn<Logger>({}, log, name);
  }
  int i = 0;
  for (Logger& one : t.world.all<Logger>()) one.setPass(passes[i++]);
  t.tick();
  std::erase_if(log, [](const std::string& entry) { return !entry.ends_with(" collide"); });
  EXPECT_EQ(log, (Log{"weapon collide", "hero collide", "spell collide", "foe collide"}));
}

// Falls and walks like a hero: its walk is a step of its own, its fall the speed of the runtime.
class Walker final : public Instance {
 public:
  Walker() {
    sprite = &square;
    velocity = {4, 10};
    gravity = 2;
  }
  bool landed = false;
  int landings = 0;

 private:
  void step() override { position.x += 5; }
  void collide() override {
    // Twice, as a hero and the base it shares with foes might both ask.
    for (int i = 0; i < 2; ++i) {
      if (landOn<Floor>(12)) landed = true, ++landings;
    }
  }
};

// Knocks what it touches back before the walkers land, as a weapon does.
class Knocker final : public Block {
 public:
  Knocker() { collisionPass = CollisionPass::first; }

 private:
  void collide() override {
    forEachTouching<Walker>([](Walker& walker) { walker.velocity = {50, -30}; });
  }
};

TEST(Collisions, LandingTakesBackTheTicksSpeedButKeepsTheWalkStep) {
  for (const bool knocked : {false, true}) {
    TestWorld t;
    t.world.spawn<Floor>({100, 100});
    auto& walker = t.world.spawn<Walker>({50, 80});
    if (knocked) t.world.spawn<Knocker>({59, 92});
    t.tick();
    // It fell 12 and moved 4 across, which would take it 2 into the floor. Instead it stands on
    // the floor where its walk took it.
    EXPECT_TRUE(walker.landed) << knocked;
    EXPECT_EQ(walker.landings, 1) << knocked;
    EXPECT_EQ(walker.position, (Vec2{55, 90})) << knocked;
    EXPECT_EQ(walker.velocity.y, 0) << knocked;
    EXPECT_EQ(walker.velocity.x, knocked ? 50 : 4) << knocked;
  }
}

TEST(Collisions, LandingClosesAtMostItsReachOfTheGap) {
  TestWorld t;
  t.world.spawn<Floor>({100, 100});
  // It comes from 28 above the floor at a speed of 40, which carries it in.
  auto& walker = t.world.spawn<Walker>({50, 62});
  walker.velocity = {0, 38};
  t.tick();
  EXPECT_TRUE(walker.landed);
  EXPECT_EQ(walker.position, (Vec2{55, 74}));

  // One made inside the floor comes to stand on top of it.
  auto& buried = t.world.spawn<Walker>({150, 105});
  buried.velocity = {};
  buried.gravity = 0;
  t.tick();
  EXPECT_EQ(buried.position, (Vec2{155, 90}));
}

}  // namespace
}  // namespace drel
