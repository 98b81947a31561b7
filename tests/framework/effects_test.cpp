/*
 * Plays the game's short-lived effects frame by frame and compares the opacity, place, frame and
 * sound of each with worked-out values. Most tests spawn an effect, tick, and read the last frame
 * through drawn, cover or fade, ending with a count of zero once the effect has removed itself.
 * The flame sounds are steered by messages instead, and judged by how often the sound has played
 * since the test began.
 */
#include <vector>

#include "framework/effects/flame_sounds.h"
#include "framework/effects/floating_text.h"
#include "framework/effects/puffs.h"
#include "framework/effects/screen_effects.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// A game past its splashes, in a room with nothing of its own to draw or play.
class Effects : public TestGame {
 public:
  Effects() { enter(Room::rm_town_hd); }

  // How the last frame showed that sprite; null if it did not.
  const RecordingVideo::DrawnSprite* drawn(const Sprite& sprite) const {
    // Gives the first match. The pointer leads into the recorded frame, so read it before the next
    // tick.
    for (const auto& one : platform.screen.sprites) {
      if (one.sprite == &sprite) return &one;
    }
    return nullptr;
  }
  // The opacity at which the sprite was drawn in each tick until it was no longer drawn.
  std::vector<double> fade(const Sprite& sprite) {
    std::vector<double> alphas;
    // Ticks before it looks, so a frame already on the screen is left out. It ends only when the
    // sprite is missing from a frame, so the effect has to fade by itself or have been told to.
    for (tick(); drawn(sprite); tick()) alphas.push_back(drawn(sprite)->look.alpha);
    return alphas;
  }
  // Where on the screen the sprite was drawn, with how it was stretched.
  Box cover(const Sprite& sprite) const {
    const auto* shown = drawn(sprite);
    // A sprite that was not drawn gives an empty box, which fails coversScreen.
    return shown ? sprite.bounds().scaledBy(shown->look.scale).movedBy(shown->at) : Box{};
  }
  int flameSounds() const { return timesPlayed(snd_flame); }
};

bool coversScreen(const Box& box) {
  return box.left <= 0 && box.top <= 0 && box.right >= screenSize.x && box.bottom >= screenSize.y;
}

// The first of the eleven rising frames has opacity 0 and is not drawn, which leaves 10 + 10 = 20
// values.
TEST(Flash, CoversTheWholeScreenRisingOverElevenFramesAndFallingOverTen) {
  Effects t;
  t.game.moveViewTo(3000);
  t.game.spawn<vfx_room_flash>({3500, 900});
  EXPECT_EQ(t.timesPlayed(snd_flash), 1);
  EXPECT_EQ(t.platform.speaker.played.back().priority, -10);
  t.tick();
  EXPECT_EQ(t.drawn(spr_white), nullptr);  // at opacity 0

  t.tick();
  EXPECT_TRUE(coversScreen(t.cover(spr_white)));
  // Taken by hand, because fade begins with the next tick.
  std::vector<double> alphas{t.drawn(spr_white)->look.alpha};
  for (const double alpha : t.fade(spr_white)) alphas.push_back(alpha);
  ASSERT_EQ(alphas.size(), 20U);
  EXPECT_NEAR(alphas[0], 0.0999, 1e-9);
  EXPECT_NEAR(alphas[9], 0.999, 1e-9);
  // The fall is reckoned from 1, not from 0.999: 1 - 0.0999 = 0.9001, and ten steps down leave
  // 0.001.
  EXPECT_NEAR(alphas[10], 0.9001, 1e-9);
  EXPECT_NEAR(alphas[19], 0.0010, 1e-9);
  EXPECT_EQ(t.game.count<vfx_room_flash>(), 0);
}

TEST(Dimmer, HoldsOneStepShortOfItsTargetOverTheViewWhereverItIs) {
  const std::tuple<double, double, double> fades[] = {
      {1, 0.05, 0.95}, {0.7, 0.05, 0.65}, {0.75, 0.025, 0.725}};
  for (const auto& [target, step, held] : fades) {
    SCOPED_TRACE(target);
    Effects t;
    t.game.moveViewTo(2048);
    t.game.spawn<vfx_screenfade>({}, target, step);
    // These 90 frames are ample: even the slowest fade needs just 29 steps of 0.025 to reach
    // 0.725.
    t.wait(3_s);
    ASSERT_NE(t.drawn(spr_black), nullptr);
    EXPECT_NEAR(t.drawn(spr_black)->look.alpha, held, 1e-9);
    EXPECT_TRUE(coversScreen(t.cover(spr_black)));
  }
}

TEST(Dimmer, FadesOutFromWhereverItStandsAndIsGone) {
  Effects t;
  auto& dimmer = t.game.spawn<vfx_screenfade>({}, 0.7, 0.05);
  t.tick(5);
  // The first of the five frames stands at 0, so four steps of 0.05 make 0.2.
  EXPECT_NEAR(t.drawn(spr_black)->look.alpha, 0.2, 1e-9);
  dimmer.fadeOut();
  const std::vector<double> alphas = t.fade(spr_black);
  ASSERT_EQ(alphas.size(), 5U);
  // The first frame after the call still shows 0.25, one step above the last one seen; then it
  // goes 0.2, 0.15, 0.1, 0.05.
  EXPECT_NEAR(alphas.front(), 0.25, 1e-9);
  EXPECT_NEAR(alphas.back(), 0.05, 1e-9);
  EXPECT_EQ(t.game.count<vfx_screenfade>(), 0);
}

TEST(FloatingText, RisesAndFadesForOneSecondWithItsPictureAbove) {
  Effects t;
  auto& text = t.game.spawn<vfx_floating_text>({1000, 1000}, "+1 Key", colours::orange);
  text.spr = &spr_key_sd;
  t.wait(1_s - 1_frames);

  const auto& line = t.platform.screen.lines.back();
  EXPECT_EQ(line.text, "+1 Key");
  EXPECT_EQ(line.look.colour, colours::orange);
  // After 29 frames the text has risen 29 times but faded 28 times, as its first frame is drawn at
  // full opacity.
  EXPECT_NEAR(line.look.alpha, 1 - 28 * 0.0333, 1e-9);
  EXPECT_EQ(text.position, (Vec2{1000, 1000 - 29 * 12}));
  const auto* picture = t.drawn(spr_key_sd);
  ASSERT_NE(picture, nullptr);
  const Vec2 above = t.game.toScreen(text.position - scaled(0, 64));
  EXPECT_NEAR(picture->at.x, above.x, 1e-6);
  EXPECT_NEAR(picture->at.y, above.y, 1e-6);

  t.tick();
  EXPECT_EQ(t.game.count<vfx_floating_text>(), 0);
}

TEST(FlameSounds, FourSoundAtOnceAndTheRestWaitForAFlameToGoOut) {
  Effects t;
  for (int flame = 0; flame < 5; ++flame) t.game.send(&flame_SFX::registerFlame);
  EXPECT_EQ(t.flameSounds(), 4);

  // The retry finds the count as high as before, and tries again.
  t.wait(0.5_s);
  EXPECT_EQ(t.flameSounds(), 4);
  t.game.send(&flame_SFX::flameEnded);
  // The waiting flame tries again within this time and takes the place that came free. The longer
  // wait below shows that it sounds just once.
  t.wait(0.2_s);
  EXPECT_EQ(t.flameSounds(), 5);
  t.wait(1_s);
  EXPECT_EQ(t.flameSounds(), 5);
}

TEST(FlameSounds, FlamesOfAPausedGameAreNeitherHeardNorCountedYetEachGoesOut) {
  Effects t;
  t.game.pause = true;
  for (int flame = 0; flame < 5; ++flame) t.game.send(&flame_SFX::registerFlame);
  t.wait(1_s);
  EXPECT_EQ(t.flameSounds(), 0);

  t.game.pause = false;
  // Endings are subtracted although these flames were not added.
  for (int flame = 0; flame < 5; ++flame) t.game.send(&flame_SFX::flameEnded);
  // The count stands at -5, so nine more sound before the limit bites.
  for (int flame = 0; flame < 10; ++flame) t.game.send(&flame_SFX::registerFlame);
  EXPECT_EQ(t.flameSounds(), 9);
}

TEST(FlameSounds, ANewRoomStartsTheCountAgain) {
  Effects t;
  // Four fill the limit, so a count carried over would keep the next flame waiting. The total of 5
  // is these four and the one after the room change.
  for (int flame = 0; flame < 4; ++flame) t.game.send(&flame_SFX::registerFlame);
  t.game.enterRoom(Room::rm_town_hd);
  t.tick();
  t.game.send(&flame_SFX::registerFlame);
  EXPECT_EQ(t.flameSounds(), 5);
}

TEST(Puffs, EachPlaysOnceAtHalfSpeedAndIsGone) {
  // The effects differ by type, so each row holds a function that spawns its own.
  const std::pair<void (*)(Game&), const Sprite*> puffs[] = {
      {[](Game& game) {
         game.spawn<vfx_dust_land>({500, 500});
       },
       &spr_dust_land},
      {[](Game& game) {
         game.spawn<vfx_bluedust>({500, 500});
       },
       &spr_dust_land},
      {[](Game& game) {
         game.spawn<vfx_dustexplode>({500, 500});
       },
       &spr_dust_explode},
      {[](Game& game) {
         game.spawn<vfx_npc_poof>({500, 500});
       },
       &spr_poof},
  };
  for (const auto& [make, sprite] : puffs) {
    SCOPED_TRACE(sprite->name);
    Effects t;
    make(t.game);
    EXPECT_EQ(t.timesPlayed(snd_poof), sprite == &spr_poof ? 1 : 0);
    const std::vector<double> shown = t.fade(*sprite);
    // At half a frame a tick each picture stays for two ticks, less one at the end: a sprite of 4
    // frames would be seen 7 times.
    EXPECT_EQ(std::ssize(shown), 2 * sprite->frames - 1);
    t.tick();
    EXPECT_EQ(t.game.count<Puff>(), 0);
  }
}

TEST(HeroSpirit, RisesThroughItsAnimationThenFadesOnItsThirdFrame) {
  Effects t;
  auto& spirit = t.game.spawn<vfx_hero_spirit>({1000, 1000});
  t.tick(15);
  EXPECT_EQ(spirit.position.y, 1000 - 15 * 10);
  EXPECT_EQ(t.drawn(spr_hero_spirit)->look.alpha, 1);

  // Four frames at a fifth of a frame a tick.
  t.tick(5);
  // Frames count from 0, so 2 is the third. The spirit holds it while 30 steps of 0.0333 take the
  // opacity down to 0.001.
  EXPECT_EQ(t.drawn(spr_hero_spirit)->look.frame, 2);
  const std::vector<double> fading = t.fade(spr_hero_spirit);
  ASSERT_EQ(fading.size(), 30U);
  EXPECT_NEAR(fading.front(), 1 - 0.0333, 1e-9);
  EXPECT_NEAR(fading.back(), 0.001, 1e-9);
  EXPECT_EQ(t.game.count<vfx_hero_spirit>(), 0);
}

}  // namespace
}  // namespace drel
