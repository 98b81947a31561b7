#include "foes/spawners/spawners.h"

#include "framework/effects/puffs.h"
#include "stage/level_controller.h"
#include "tests/foes/foe_yard.h"

namespace drel {
namespace {

// A spawner's first try comes two frames after it is started.
constexpr Frames firstTry = 2_frames;

// A stage whose hero stands where no monster of the first section can reach him.
class Spawning : public FoeYard {
 public:
  Spawning() { hero().position.x = 5 * sectionWidth / 2; }

  template <class Spawner>
  Spawner& start(double monsters, Frames interval, Vec2 at = scaled(1152, 200)) {
    auto& spawner = game.spawn<Spawner>(at);
    spawner.startSpawning(monsters, interval);
    return spawner;
  }

  // Runs for that long, and tells in which frames a new member of T came. With `clear`, each is
  // taken away as it comes, so that no cap holds the next back.
  template <class T>
  std::vector<int> arrivals(Frames time, bool clear = false) {
    std::vector<int> frames;
    int seen = game.count<T>();
    for (int frame = 1; frame <= time.whole(); ++frame) {
      game.health = hero().maxhealth;
      tick();
      const int now = game.count<T>();
      for (int i = seen; i < now; ++i) frames.push_back(frame);
      if (clear) game.destroyAll<T>();
      seen = clear ? 0 : now;
    }
    return frames;
  }
};

TEST(Spawner, AFractionalCountBringsTheNextWholeNumberAndZeroBringsNone) {
  struct Case {
    double make;
    int brought;
  };
  for (const Case& c : {Case{1 * 1.5, 2}, Case{13 * 1.3, 17}, Case{0, 0}}) {
    Spawning t;
    Ref<p_spawner> spawner = t.start<obj_orc_spawner>(c.make, 5_frames);
    EXPECT_EQ(t.arrivals<m_orc>(5_s, true).size(), static_cast<std::size_t>(c.brought)) << c.make;
    EXPECT_FALSE(spawner);
  }
}

TEST(Spawner, TriesThatTheCapRefusesAreNotCountedSoAFullStageOnlyDelaysItsMonsters) {
  Spawning t;
  // Stage 1 lets ten foes live; eleven that cannot move fill it.
  std::vector<Ref<p_bads>> crowd;
  for (int i = 0; i < 11; ++i) {
    auto& orc = t.game.spawn<m_orc>({2 * sectionWidth + i * 64.0, floorY - 96 * scale});
    orc.canhit = false;
    crowd.emplace_back(orc);
  }
  Ref<p_spawner> spawner = t.start<obj_slime_spawner>(2, 1_s, scaled(512, 640));
  EXPECT_TRUE(t.arrivals<m_slime>(5_s).empty());
  ASSERT_TRUE(spawner);

  for (const Ref<p_bads>& orc : crowd) orc.destroy();
  EXPECT_EQ(t.arrivals<m_slime>(3_s).size(), 2u);
  t.wait(1_s);
  EXPECT_FALSE(spawner);
}

TEST(Spawner, APauseOrTheShopHoldsWhatIsLeftOfTheIntervalAndOneNeverStartedStaysIdle) {
  for (const bool shop : {false, true}) {
    Spawning t;
    Ref<p_spawner> idle = t.game.spawn<obj_bat_spawner>(scaled(1152, 140));
    t.start<obj_bat_spawner>(3, 2_s);
    ASSERT_EQ(t.arrivals<m_bat>(firstTry), (std::vector{2}));
    t.wait(1_s);
    (shop ? t.game.merchant : t.game.pause) = true;
    EXPECT_TRUE(t.arrivals<m_bat>(5_s).empty());
    (shop ? t.game.merchant : t.game.pause) = false;
    EXPECT_EQ(t.arrivals<m_bat>(3_s + 1_frames), (std::vector{(1_s).whole(), (3_s).whole()}));
    t.wait(3_s);
    EXPECT_TRUE(idle);
    EXPECT_EQ(t.game.count<p_spawner>(), 1);
  }
}

TEST(Spawner, AReviveRemovesTheWavesSpawnersButABossesMinionsComeOnAnIntervalLater) {
  Spawning t;
  Ref<p_spawner> wave = t.start<obj_orc_spawner>(10, 2_s);
  Ref<p_spawner> minions = t.start<obj_ninja_spawner>(10, 2_s);
  minions->isMinion = true;
  t.wait(firstTry + 1_s);
  t.game.health = 0;
  t.hero().takeHit(0, nullptr);
  ASSERT_TRUE(t.waitUntil([&] { return t.game.gameover; }));
  t.wait(5_s);
  EXPECT_EQ(t.game.count<m_ninja>(), 1);  // stopped with the death

  t.the<p_level_controller>().revivePlayer();
  EXPECT_FALSE(wave);
  ASSERT_TRUE(minions);
  EXPECT_EQ(t.arrivals<m_ninja>(2_s), (std::vector{(2_s).whole()}));
  EXPECT_TRUE(t.the<m_ninja>().isMinion);
}

// Waits, as the ghost boss does, for a wave of its minions to be over.
class Waiter final : public Object, public GhostMaster {
 public:
  void minionWaveEnded() override { told = true; }
  bool told = false;
};

TEST(Spawner, GhostMinionsComeHalfASecondApartAndTheirMasterHearsHalfASecondAfterTheLast) {
  Spawning t;
  auto& waiter = t.game.spawn<Waiter>({});
  Ref<p_spawner> spawner = t.start<obj_ghostminion_spawner>(10, 0.5_s, scaled(512, 640));
  const auto frames = t.arrivals<m_ghostminion>(2_frames + 0.5_s * 9);
  ASSERT_EQ(frames.size(), 10u);
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 2 + 15 * int(i));
  t.wait(0.5_s - 1_frames);
  EXPECT_TRUE(spawner);
  EXPECT_FALSE(waiter.told);
  t.wait(1_frames);
  EXPECT_FALSE(spawner);
  EXPECT_TRUE(waiter.told);
}

TEST(Spawner, ABloomSproutsTwoFramesAfterItsBlueDustAndNotAtAllIfTheSpawnerIsGoneByThen) {
  Spawning t;
  Ref<p_spawner> spawner = t.start<obj_bloom_spawner>(2, 1_s);
  t.wait(firstTry);
  ASSERT_EQ(t.game.count<vfx_bluedust>(), 1);
  const Vec2 dust = t.the<vfx_bluedust>().position;
  EXPECT_EQ(t.game.count<m_bloom>(), 0);
  t.wait(2_frames);
  ASSERT_EQ(t.game.count<m_bloom>(), 1);
  EXPECT_EQ(t.the<m_bloom>().position, dust);
  EXPECT_NEAR(t.the<m_bloom>().position.y, floorY, 0.01);

  t.wait(1_s - 2_frames);
  EXPECT_EQ(t.game.count<vfx_bluedust>(), 1);
  spawner.destroy();  // the section's end
  t.wait(5_frames);
  EXPECT_EQ(t.game.count<m_bloom>(), 1);
}

}  // namespace
}  // namespace drel
