#include "menus/main_menu/parade.h"

#include <string_view>
#include <vector>

#include "foes/kinds/projectile.h"
#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/scenery.h"
#include "tests/menus/menu_hands.h"

namespace drel {
namespace {

// Where the walkers that come from either side are made: beyond the right end of the menu, or
// 1280 x scale further left, beyond its left end.
constexpr Vec2 fromTheRight = scaled(1152, 628);
constexpr Vec2 fromTheLeft = fromTheRight - scaled(1280, 0);
// Where the slimes are made, below the path.
constexpr Vec2 underThePath{448, menuFloorY - 32 + 128 * scale};

std::string_view kindOf(const p_bads& walker) {
  if (dynamic_cast<const m_slime*>(&walker)) return "slime";
  if (dynamic_cast<const m_orc*>(&walker)) return "orc";
  if (dynamic_cast<const m_scorpion*>(&walker)) return "scorpion";
  if (dynamic_cast<const m_pirate*>(&walker)) return "pirate";
  if (dynamic_cast<const m_ninja*>(&walker)) return "ninja";
  return "stranger";
}

// One walker of the parade, as it was first and last seen.
struct Sighting {
  std::string_view kind;
  int bornAt;  // ticks after the menu opened
  Vec2 start;
  int face;
  Vec2 last;
  Ref<p_bads> walker;
  bool gone = false;
  bool leftTheFloor = false;  // it was seen off the path while on screen and fully in
};

// Watches the menu tick by tick and keeps a sighting of every walker that it sees.
class ParadeWatch {
 public:
  explicit ParadeWatch(TestGame& t) : t_(t) { t.enter(Room::rm_mainmenu_hd); }

  void run(Frames time) {
    for (int tick = 0; tick < time.whole(); ++tick) step();
  }
  void step() {
    t_.tick();
    ++ticks_;
    stings += t_.game.count<p_bads_projectile>();
    for (Sighting& seen : sightings) {
      if (seen.gone) continue;
      if (!seen.walker) {
        seen.gone = true;
        continue;
      }
      seen.last = seen.walker->position;
      const double bottom = seen.walker->box().bottom;
      const bool onStage = seen.last.x > 256 && seen.last.x < roomW - 256;
      if (seen.kind != "slime" && onStage && bottom != menuFloorY) seen.leftTheFloor = true;
    }
    for (p_bads& walker : t_.game.all<p_bads>()) {
      if (!known(walker)) {
        sightings.push_back(
            {kindOf(walker), ticks_, walker.position, walker.face, walker.position, walker});
      }
    }
  }

  std::vector<const Sighting*> of(std::string_view kind) const {
    std::vector<const Sighting*> found;
    for (const Sighting& seen : sightings) {
      if (seen.kind == kind) found.push_back(&seen);
    }
    return found;
  }

  std::vector<Sighting> sightings;
  int stings = 0;  // shots seen, tick by tick

 private:
  bool known(const p_bads& walker) const {
    for (const Sighting& seen : sightings) {
      if (seen.walker.get() == &walker) return true;
    }
    return false;
  }

  TestGame& t_;
  int ticks_ = 0;
};

TEST(Parade, TheFirstSlimeRisesAtItsSpawnerWithinTwoSeconds) {
  TestGame t;
  ParadeWatch watch(t);
  EXPECT_EQ(t.game.count<obj_mm_spawner>(), 1);
  for (const p_spawner* spawner : {static_cast<p_spawner*>(&t.the<obj_mm_orc_spawner>()),
                                   static_cast<p_spawner*>(&t.the<obj_mm_scorp_spawner>()),
                                   static_cast<p_spawner*>(&t.the<obj_mm_pirate_spawner>()),
                                   static_cast<p_spawner*>(&t.the<obj_mm_ninja_spawner>())}) {
    EXPECT_EQ(spawner->position, fromTheRight);
  }

  watch.run(2_s);
  ASSERT_EQ(watch.sightings.size(), 1);
  const Sighting slime = watch.sightings.front();  // the list grows as it runs
  EXPECT_EQ(slime.kind, "slime");
  EXPECT_EQ(slime.start, underThePath);
  EXPECT_EQ(slime.face, -1);  // turned about, to crawl off to the right
  // It grows in front of everything as it comes up, then lands and walks among the others.
  watch.run(3_s);
  EXPECT_EQ(slime.walker->depth, depths::parade);
  EXPECT_EQ(slime.walker->box().bottom, menuFloorY);
  EXPECT_GT(slime.walker->position.x, underThePath.x);
}

TEST(Parade, EachKindComesAtItsOwnPaceFromEitherSideWalksThePathAndLeavesBeyondItsEnds) {
  struct Pace {
    std::string_view kind;
    int firstLow, firstHigh;  // seconds
    int thenLow, thenHigh;
  };
  const Pace paces[] = {{"slime", 1, 2, 5, 9},
                        {"orc", 3, 4, 5, 15},
                        {"scorpion", 10, 15, 10, 20},
                        {"pirate", 5, 8, 4, 8},
                        {"ninja", 15, 20, 15, 30}};
  TestGame t;
  ParadeWatch watch(t);
  watch.run(300_s);

  for (const auto& [kind, firstLow, firstHigh, thenLow, thenHigh] : paces) {
    SCOPED_TRACE(kind);
    const auto walkers = watch.of(kind);
    ASSERT_GE(walkers.size(), 8);
    // Every delay is a whole number of seconds, drawn anew for each walker.
    const int second = (1_s).whole();
    const int first = walkers.front()->bornAt;
    EXPECT_EQ(first % second, 0);
    EXPECT_GE(first, firstLow * second);
    EXPECT_LE(first, firstHigh * second);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < walkers.size(); ++i) {
      const int gap = walkers[i]->bornAt - walkers[i - 1]->bornAt;
      EXPECT_EQ(gap % second, 0);
      EXPECT_GE(gap, thenLow * second);
      EXPECT_LE(gap, thenHigh * second);
      gaps.push_back(gap);
    }
    EXPECT_NE(std::ranges::min(gaps), std::ranges::max(gaps));

    int fromLeft = 0;
    for (const Sighting* walker : walkers) {
      if (kind == "slime") {
        EXPECT_EQ(walker->start, underThePath);
      } else {
        const bool left = walker->start == fromTheLeft;
        EXPECT_TRUE(left || walker->start == fromTheRight);
        EXPECT_EQ(walker->face, left ? -1 : 1);
        fromLeft += left ? 1 : 0;
      }
      EXPECT_FALSE(walker->leftTheFloor);
      // A walker goes only once it has crossed the whole menu and passed the far end of the path.
      if (walker->gone) {
        const double farEnd = walker->face == -1 ? menuFloorRight : menuFloorLeft;
        EXPECT_NEAR(walker->last.x, farEnd, 3 * 6 * scale);
      }
    }
    if (kind != "slime") {
      EXPECT_GT(fromLeft, 0);
      EXPECT_LT(fromLeft, std::ssize(walkers));
    }
  }
  EXPECT_EQ(watch.of("stranger").size(), 0);
  // Scorpions walk straight on and never sting; nothing else in the parade shoots either.
  EXPECT_EQ(watch.stings, 0);
}

TEST(Parade, PanelsComeAndGoWithoutStoppingItAndItsWalkersNeverGetInTheButtonsWay) {
  TestGame t;
  t.plugInPad();
  ParadeWatch watch(t);
  watch.run(20_s);

  // The mouse opens and closes the mode row; the pad opens it, then the hero row, and goes back.
  t.click<btn_Play>();
  ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
  watch.run(8_s);
  t.click<btn_Back>();
  ASSERT_TRUE(t.waitFor<objMainButtons>(1_s));
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<objModeButtons>(1_s));
  push(t, {0.9, 0});
  t.tap(PadButton::a);
  ASSERT_TRUE(t.waitFor<objCharacterButtons>(1_s));
  watch.run(8_s);
  t.tap(PadButton::b);
  ASSERT_TRUE(t.waitFor<objMainButtons>(1_s));
  const std::size_t before = watch.sightings.size();
  watch.run(20_s);
  EXPECT_EQ(t.game.count<p_spawner>(), 5);
  EXPECT_GT(watch.sightings.size(), before);

  // Clicking the walkers does nothing, and the buttons still answer.
  for (const Sighting& seen : watch.sightings) {
    if (seen.walker) t.click(*seen.walker);
  }
  EXPECT_NE(t.game.find<objMainButtons>(), nullptr);
  EXPECT_EQ(t.game.count<objModeButtons>(), 0);
  t.click<btn_Village>();
  ASSERT_TRUE(t.waitForRoom(Room::rm_town_hd));
  EXPECT_EQ(t.game.count<p_bads>(), 0);
  EXPECT_EQ(t.game.count<p_spawner>(), 0);
}

}  // namespace
}  // namespace drel
