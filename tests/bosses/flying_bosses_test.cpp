/*
 * Plays the bosses of stages 4 and 8 in a BossYard and counts the fireballs in the world to learn
 * how wide each fan is. The blows of hit() widen the fan, and nextFan() reads it once the old
 * fireballs are cleared away. Other cases show that a pause stops both flight and fire, and that
 * the firing starts before the entry is over.
 */
#include "foes/bosses/flying_bosses.h"

#include "foes/fire/enemy_fire.h"
#include "tests/bosses/boss_fight.h"

namespace drel {
namespace {

// A flying boss, the blows that widen its fan, and the fireballs of each fan.
struct Flyer {
  int stage;
  int fan2;
  int fan3;
  int fatal;
  int fireballs[3];
};

class FlyingBoss : public testing::TestWithParam<Flyer> {
 protected:
  // The fireballs of the next fan.
  int nextFan(BossYard& t) {
    // Fireballs still in flight would be counted with the new fan. The count is taken in the first
    // frame that has any, so a fan has to come out whole in one frame.
    t.game.destroyAll<vfx_fireball_bad>();
    t.runUntil([&] { return t.game.count<vfx_fireball_bad>() > 0; }, 2_s);
    return t.game.count<vfx_fireball_bad>();
  }
};

TEST_P(FlyingBoss, WidensItsFanWithTheBlowsThatMeetItsHealth) {
  const Flyer flyer = GetParam();
  BossYard t;
  auto& boss = t.bring<p_flyingboss>(flyer.stage);
  std::vector<int> fans{nextFan(t)};
  for (int blow = 1; blow < flyer.fatal; ++blow) {
    t.hit(boss);
    // With fan2 = 5 and fan3 = 10, blows 1 to 4 give 1, blows 5 to 9 give 2 and blows 10 to 14
    // give 3.
    const int fan = blow < flyer.fan2 ? 1 : blow < flyer.fan3 ? 2 : 3;
    ASSERT_EQ(boss.fbstage, fan) << "after blow " << blow;
    if (blow == flyer.fan2 || blow == flyer.fan3) fans.push_back(nextFan(t));
  }
  EXPECT_EQ(fans, (std::vector<int>(std::begin(flyer.fireballs), std::end(flyer.fireballs))));
  t.hit(boss);
  EXPECT_TRUE(boss.dying());
  t.game.destroyAll<vfx_fireball_bad>();
  t.run(3_s);
  EXPECT_EQ(t.game.count<vfx_fireball_bad>(), 0) << "the dead fire no more";
}

TEST_P(FlyingBoss, NeitherFliesNorFiresWhileThePauseLasts) {
  BossYard t;
  p_bads& boss = t.bring(GetParam().stage);
  t.game.destroyAll<vfx_fireball_bad>();
  t.game.pause = true;
  const Vec2 where = boss.position;
  t.run(5_s);
  EXPECT_EQ(boss.position, where);
  EXPECT_EQ(t.game.count<vfx_fireball_bad>(), 0);
  t.game.pause = false;
  EXPECT_TRUE(t.runUntil([&] { return t.game.count<vfx_fireball_bad>() > 0; }, 2_s));
}

INSTANTIATE_TEST_SUITE_P(Bosses, FlyingBoss,
                         testing::Values(Flyer{4, 5, 10, 15, {1, 3, 5}},
                                         Flyer{8, 7, 14, 21, {3, 6, 8}}));

TEST(FlyingBoss, FiresAlreadyAsItComesDown) {
  BossYard t;
  // Not bring(), which returns only when the entry is over.
  p_bads& imp = spawnBoss(t.game, 4, sectionWidth);
  EXPECT_TRUE(t.runUntil([&] { return t.game.count<vfx_fireball_bad>() > 0; }, 2_s));
  EXPECT_TRUE(imp.spawnin);
}

}  // namespace
}  // namespace drel
