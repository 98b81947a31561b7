#include "foes/bosses/ghost_boss.h"

#include "stage/heroes/spells.h"
#include "tests/bosses/boss_fight.h"
#include "tests/heroes/hero_stage.h"

namespace drel {
namespace {

constexpr double hoverLine = floorY - 32 * scale;  // where the ghost's lower edge floats

// The yard with the ghost boss in it, whose minions are taken off and counted as they come.
class GhostYard : public BossYard {
 public:
  GhostYard() : ghost(static_cast<obj_ghostboss&>(bring(2))) {}

  bool playCounting(const std::function<bool()>& condition, Frames limit = 60_s) {
    return runUntil(
        [&] {
          for (m_ghostminion& minion : game.all<m_ghostminion>()) {
            minion.destroy();
            ++minions;
          }
          return condition();
        },
        limit);
  }
  bool hidden() { return ghost.box().bottom < 0; }
  bool floating() { return ghost.canhit && std::abs(ghost.box().bottom - hoverLine) < 1; }

  obj_ghostboss& ghost;
  int minions = 0;
};

TEST(GhostBoss, RisesStraightThroughTheFloorAndStopsAtItsHoverHeight) {
  BossYard t;
  Ref<p_bads> ghost = spawnBoss(t.game, 2, sectionWidth);
  double lastY = ghost->position.y;
  bool sank = false;
  ASSERT_TRUE(t.runUntil(
      [&] {
        if (!ghost || ghost->position.y > lastY) return sank = true;
        lastY = ghost->position.y;
        return !ghost->spawnin;
      },
      20_s));
  ASSERT_FALSE(sank) << "it rises without a stop, and stays in the world";
  EXPECT_TRUE(ghost->canhit);
  EXPECT_NEAR(ghost->box().bottom, hoverLine, 1);
  t.run(5_s);
  ASSERT_TRUE(ghost);
  EXPECT_NEAR(ghost->box().bottom, hoverLine, 1);
}

TEST(GhostBoss, HidesBehindAGrowingWaveAfterEveryThirdBlowAndDiesAtTheTwelfth) {
  GhostYard t;
  std::vector<int> waves;
  for (int wave = 0; wave < 3; ++wave) {
    for (int blow = 0; blow < 3; ++blow) t.hit(t.ghost);
    EXPECT_FALSE(t.ghost.strike(2)) << "out of reach on its way up";
    ASSERT_TRUE(t.playCounting([&] { return t.hidden(); }));
    t.minions = 0;
    ASSERT_TRUE(t.playCounting([&] { return t.floating(); }));
    waves.push_back(t.minions);
  }
  EXPECT_EQ(waves, (std::vector<int>{25, 35, 45}));
  for (int blow = 0; blow < 3; ++blow) t.hit(t.ghost);
  EXPECT_TRUE(t.ghost.dying());
}

TEST(GhostBoss, StopsWhereItIsWhenItDies) {
  GhostYard t;
  for (int blow = 0; blow < 3; ++blow) t.hit(t.ghost);
  t.tick(5);  // on its way up
  t.ghost.killWithReward();
  const Vec2 where = t.ghost.position;
  t.tick(10);
  EXPECT_EQ(t.ghost.position, where);
}

// The dragon's fireballs that miss leave flames on the floor. They burn what walks there, but the
// ghost floats clear of them: were each flame to count as a blow, it would hide again and again.
TEST(GhostBoss, FloatsClearOfTheFlamesOnTheFloorBelowIt) {
  GhostYard t;
  Target& walker = t.game.spawn<Target>({t.ghost.position.x, floorY - 48});
  for (int frame = 0; frame < (3_s).whole(); ++frame) {
    t.game.spawn<vfx_burning>({t.ghost.position.x, floorY});
    walker.position.x = t.ghost.position.x;
    t.tick();
  }
  EXPECT_EQ(t.ghost.h, 24);
  EXPECT_TRUE(t.floating());
  EXPECT_GE(walker.hits, 2) << "the flames still burn a foe on the floor";
}

// Every ghost hears the end of every wave. One that has not yet called its own goes on up and
// waits for it, or it would come back for good out of reach.
TEST(GhostBoss, HeedsTheEndOfAWaveOnlyOnceItIsHidden) {
  GhostYard t;
  for (int blow = 0; blow < 2; ++blow) t.hit(t.ghost);
  t.ghost.minionWaveEnded();  // another ghost's wave: it is due back in 2 s
  t.hit(t.ghost);             // and this one sets off, 1.25 s later
  ASSERT_TRUE(t.playCounting([&] { return t.game.find<obj_ghostminion_spawner>() != nullptr; }))
      << "it calls its own wave";
  EXPECT_TRUE(t.playCounting([&] { return t.floating(); }));
  EXPECT_EQ(t.minions, 25);
}

}  // namespace
}  // namespace drel
