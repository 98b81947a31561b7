/*
 * Checks the mage's action key, which turns a press into a spell, a protective bubble, both or
 * nothing, depending on the staff, two separate cooldowns and the spells still in flight. The
 * bubble passes through a rising, a standing and an ending object, while its protection runs on a
 * clock of its own and ends earlier. Spells are counted by a sound that the bubble's collapse
 * shares, so tests that outlast a bubble compare with a count taken just before the press.
 */
#include "stage/heroes/mage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/heroes/bubble.h"
#include "stage/heroes/spells.h"
#include "stage/level_controller.h"
#include "tests/heroes/hero_stage.h"

namespace drel {
namespace {

// The mage with a staff and a bubble level of the test's choice.
class Mage : public HeroStage {
 public:
  explicit Mage(int staff, int bubble = 1)
      : HeroStage(Hero::mage, "MageWeapon=" + std::to_string(staff) +
                                  "\nMageBonus=" + std::to_string(bubble)) {}

  obj_mage& mage() { return static_cast<obj_mage&>(hero()); }
  int casts() const { return timesPlayed(snd_shoot); }
  // A bubble that is ending does not count, so obj_bub_end is left out.
  bool bubbleRaised() { return game.count<obj_bub_start>() + game.count<obj_bub2>() > 0; }
  void iceBoltsInFlight(int count) {
    for (int i = 0; i < count; ++i) game.spawn<vfx_icebolt>(hero().position, 1, 0.0);
  }
};

TEST(MageCast, TheFirstStaffOnlyRaisesTheBubbleWhenItIsReady) {
  Mage t(1);
  EXPECT_EQ(t.timesDrawn(spr_glowstar), 1);  // the staff shows that the bubble is ready
  t.press();
  EXPECT_TRUE(t.bubbleRaised());
  EXPECT_EQ(t.timesDrawn(spr_glowstar), 0);
  EXPECT_EQ(t.casts(), 0);
  EXPECT_EQ(t.timesPlayed(snd_bubble), 1);
  EXPECT_EQ(t.hero().velocity.y, 0);  // she cannot jump

  t.pass(1_s);
  t.press();
  EXPECT_EQ(t.timesPlayed(snd_bubble), 1);
}

TEST(MageCast, EachStaffCastsItsSpellUpToItsCap) {
  struct Staff {
    int stage;
    int (World::*inFlight)();
    int perCast;
  };
  for (const Staff& staff :
       {Staff{2, &World::count<vfx_fireball>, 1}, Staff{3, &World::count<vfx_icebolt>, 3},
        Staff{4, &World::count<vfx_tornado>, 1}, Staff{5, &World::count<vfx_beams>, 5}}) {
    SCOPED_TRACE(staff.stage);
    Mage t(staff.stage);
    t.press();
    // The outer parentheses are needed, because a call binds tighter than .* does.
    EXPECT_EQ((t.game.*staff.inFlight)(), staff.perCast);
    EXPECT_EQ(t.casts(), 1);
  }
}

// The count before the press decides: 5 in flight let all three bolts out, which makes 8, while 6
// stop the press before spell and bubble alike.
TEST(MageCast, ACapReachedStopsThePressBubbleAndAll) {
  Mage five(3);
  five.iceBoltsInFlight(5);
  five.press();
  EXPECT_EQ(five.game.count<vfx_icebolt>(), 8);
  EXPECT_TRUE(five.bubbleRaised());

  Mage six(3);
  six.iceBoltsInFlight(6);
  six.press();
  EXPECT_EQ(six.game.count<vfx_icebolt>(), 6);
  EXPECT_FALSE(six.bubbleRaised());
  EXPECT_EQ(six.casts() + six.timesPlayed(snd_bubble), 0);
}

TEST(MageCast, APressInTheCooldownWithTheBubbleReadyRaisesTheBubbleAlone) {
  Mage t(2);
  t.press();
  // A press takes 2 frames, so the next one comes 8 frames before the bubble is ready and casts
  // the spell alone.
  t.pass(7.4_s - 10_frames);    // the bubble is ready again 7.4 s after it was raised
  const int casts = t.casts();  // the bubble's collapse sounds the same
  t.press();
  ASSERT_EQ(t.casts(), casts + 1);
  EXPECT_EQ(t.timesPlayed(snd_bubble), 1);
  // The last press took 2 frames and this adds 8, so the next comes 10 frames after the cast,
  // still inside its cooldown, and 2 frames after the bubble is ready.
  t.pass(8_frames);
  t.press();
  EXPECT_EQ(t.casts(), casts + 1);
  EXPECT_EQ(t.timesPlayed(snd_bubble), 2);
}

TEST(MageCast, IceBoltsClimbAwayOnTheSideSheFaces) {
  for (const int face : {1, -1}) {
    SCOPED_TRACE(face);
    Mage t(3);
    if (face < 0) t.faceLeft();
    t.press();
    std::vector<std::pair<double, double>> bolts;  // direction and drawn angle
    for (const vfx_icebolt& bolt : t.game.all<vfx_icebolt>()) {
      // The screen's y grows downwards, so it is negated to make climbing positive.
      const double direction =
          std::atan2(-bolt.velocity.y, bolt.velocity.x) * 180 / std::numbers::pi;
      bolts.emplace_back(std::fmod(direction + 360, 360), std::fmod(bolt.look.angle + 360, 360));
      EXPECT_EQ(bolt.look.scale.x < 0, face < 0);
    }
    std::ranges::sort(bolts);
    // A mirrored picture already points left at angle 0, so the drawn angle is the direction less
    // 180: 150 gives -30, which is 330.
    const std::vector<std::pair<double, double>> expected =
        face > 0 ? std::vector<std::pair<double, double>>{{0, 0}, {15, 15}, {30, 30}}
                 : std::vector<std::pair<double, double>>{{150, 330}, {165, 345}, {180, 0}};
    ASSERT_EQ(bolts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(bolts[i].first, expected[i].first, 1e-9);
      EXPECT_NEAR(bolts[i].second, expected[i].second, 1e-9);
    }
  }
}

// Whatever hits her every frame: she loses health only once the protection has run out, 3.9 s after
// the cast at the first bubble level, while the bubble still shows.
TEST(MageBubble, NothingHurtsHerUntilTheProtectionEnds) {
  Mage t(1);
  const int health = t.game.health;
  t.press();
  int frames = 0;
  // The limit of ten seconds ends the loop if she is never hurt.
  while (t.game.health == health && frames < 10 * framesPerSecond) {
    t.hero().hurt(1);
    t.pass(1_frames);
    ++frames;
  }
  // The press before the loop used two frames that are not counted here, which the margin of 2
  // allows for.
  EXPECT_NEAR(frames, (3.9_s).count, 2);
  EXPECT_EQ(t.game.health, health - 1);
  EXPECT_EQ(t.game.count<obj_bub2>(), 1);
}

TEST(MageBubble, APauseHoldsTheBubbleInPlaceButNotTheProtectionWhileItsColourTurnsOn) {
  Mage t(1);
  t.press();
  ASSERT_TRUE(t.waitUntil([&] { return t.game.count<obj_bub2>() == 1; }, 1_s));
  Ref<obj_bub2> bubble = t.the<obj_bub2>();
  const Vec2 place = bubble->position;

  t.game.pause = true;
  // She is moved away so that a bubble still following her would show.
  t.hero().position.x += 200;
  t.pass(5_s);
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->position, place);
  EXPECT_EQ(bubble->look.tint, colours::red);
  const int health = t.game.health;
  t.hero().hurt(1);
  EXPECT_EQ(t.game.health, health - 1);  // the protection is over
  t.game.pause = false;

  // Five seconds of pause are longer than the bubble's 4.4 s at this level. That it still stands a
  // second later shows that its own clock stopped in the pause, unlike the protection's.
  t.pass(1_s);
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->position, t.hero().position);
  EXPECT_TRUE(t.waitUntil([&] { return !bubble; }, 4_s));
  EXPECT_EQ(t.game.count<obj_bub_end>(), 1);
}

TEST(MageBubble, EachLevelHoldsItLongerUpToTheFifth) {
  for (const int level : {1, 3, 5}) {
    SCOPED_TRACE(level);
    Mage t(1, level);
    t.press();
    ASSERT_TRUE(t.waitUntil([&] { return t.game.count<obj_bub2>() == 1; }, 1_s));
    // This gives 4.4 s, 5.2 s and 6 s for levels 1, 3 and 5, counted from the frame in which the
    // standing bubble appears.
    const Frames held = 4_s + 0.4_s * level;
    t.pass(held - 1_frames);
    EXPECT_EQ(t.game.count<obj_bub2>(), 1);
    t.pass(1_frames);
    EXPECT_EQ(t.game.count<obj_bub2>(), 0);
    EXPECT_EQ(t.game.count<obj_bub_end>(), 1);
  }
  Mage top(1, 5);
  top.hero().upgradeClassItem();
  EXPECT_EQ(top.game.stat(Stat::Bonus), 5);
}

TEST(MageBubble, TheBubbleHurtsTheFoesItTouches) {
  Mage t(1);
  Target& foe = t.targetAhead(-75 * scale);  // behind her, out of her staff's reach
  t.press();
  t.pass(1_s);
  EXPECT_GT(foe.hits, 0);
  // Ties health to hits: each takes 2, however many fell in that second.
  EXPECT_EQ(foe.h, 100 - 2 * foe.hits);
}

TEST(MageBubble, TheBossTimeOutLeavesHerAliveInsideIt) {
  Mage t(1);
  t.press();
  t.game.health = 0;
  // The same call at 0 health kills a hero without protection; here it must leave her alive.
  t.hero().takeHit(0, nullptr);
  t.pass(2_s);
  EXPECT_FALSE(t.hero().isPlayingDeath);
  EXPECT_FALSE(t.game.gameover);
}

TEST(MageBubble, AReviveMakesSpellAndBubbleReadyAtOnce) {
  Mage t(2);
  t.press();
  t.pass(4_s);  // the protection is over, the bubble not yet ready
  t.game.health = 0;
  t.hero().takeHit(0, nullptr);
  ASSERT_TRUE(t.waitUntil([&] { return t.game.gameover; }));
  t.the<p_level_controller>().revivePlayer();
  t.pass(1_s);

  // Taken after the revival, as the first bubble may have collapsed with the shared sound by then.
  const int casts = t.casts();
  t.press();
  EXPECT_EQ(t.casts(), casts + 1);
  EXPECT_EQ(t.timesPlayed(snd_bubble), 2);
}

}  // namespace
}  // namespace drel
