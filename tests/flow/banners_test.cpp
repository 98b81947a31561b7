#include "stage/scenes/banners.h"

#include <optional>

#include "framework/effects/screen_effects.h"
#include "tests/flow/stage_in_play.h"

namespace drel {
namespace {

// A sprite as the last frame drew it, measured in room units.
struct Shown {
  Vec2 at;
  Scale scale;
  double angle;
  Colour tint;
  double alpha;
};

std::vector<Shown> shown(TestGame& t, const Sprite& sprite) {
  const Scale zoom{screenSize.x / roomW, screenSize.y / roomH};
  std::vector<Shown> found;
  for (const auto& drawn : t.platform.screen.sprites) {
    if (drawn.sprite != &sprite) continue;
    const Look& look = drawn.look;
    found.push_back({t.game.toRoom(drawn.at),
                     {look.scale.x / zoom.x, look.scale.y / zoom.y},
                     look.angle,
                     look.tint,
                     look.alpha});
  }
  return found;
}

// Banners are shown on a stage in play, whose own fight banner has come and gone.
class Banners : public StageInPlay {
 public:
  Banners() {
    shieldHero();
    wait(3_s);
  }
};

TEST(FightBanner, GrowsThenTheSwordsClashWithAFlashThenItHoldsAndFades) {
  StageInPlay t;
  ASSERT_EQ(t.ticksUntil([&] { return t.game.count<obj_fight>() == 1; }), (1_s).whole());
  const Vec2 at = t.the<obj_fight>().position;
  EXPECT_EQ(at, (Vec2{t.game.view.centre().x, 192 * scale}));
  const double fullSize = 1.35 * scale;

  for (int tick = 1; tick <= 50; ++tick) {
    t.tick();
    SCOPED_TRACE(tick);
    const auto title = shown(t, spr_fight);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR(title[0].scale.x, fullSize * std::min(1.0, tick / 10.0), 1e-9);
    EXPECT_NEAR(title[0].at.x, at.x - 5 * scale, 1e-6);
    EXPECT_EQ(title[0].alpha, 1);

    const auto swords = shown(t, spr_logo_sword);
    if (tick < 10) {
      EXPECT_TRUE(swords.empty());
      continue;
    }
    // The swords cover 608 units in a third of a second, from 640 out to 32 either side.
    const double gap = (640 - 608 * std::min(tick - 10, 10) / 10.0) * scale;
    ASSERT_EQ(swords.size(), 2u);
    EXPECT_NEAR(swords[0].at.x, at.x - gap, 1e-6);
    EXPECT_NEAR(swords[1].at.x, at.x + gap, 1e-6);
    EXPECT_NEAR(swords[0].at.y, at.y + 96 * scale, 1e-6);
    EXPECT_GT(swords[0].scale.x, 0);
    EXPECT_LT(swords[1].scale.x, 0);  // the right one is mirrored
    if (tick <= 20) {
      EXPECT_EQ(t.game.count<vfx_room_flash>(), tick == 20 ? 1 : 0);
    }
  }
  EXPECT_EQ(t.timesPlayed(snd_flash), 1);

  // A third of a second of fading, and it is gone.
  double alpha = 1;
  for (int tick = 51; tick <= 60; ++tick) {
    t.tick();
    const auto title = shown(t, spr_fight);
    if (title.empty()) break;
    EXPECT_LT(title[0].alpha, alpha);
    alpha = title[0].alpha;
  }
  t.tick(2);
  EXPECT_EQ(t.game.count<obj_fight>(), 0);
}

TEST(FightBanner, GoesOnBehindThePauseMenu) {
  StageInPlay t;
  ASSERT_TRUE(t.waitFor<obj_fight>(2_s));
  t.game.pause = true;
  t.wait(20_frames);
  EXPECT_EQ(t.game.count<vfx_room_flash>(), 1);
  t.wait(1.5_s);
  EXPECT_EQ(t.game.count<obj_fight>(), 0);
}

TEST(GoSign, BlinksFourTimesASecondAndBeepsEverySecondButNotInTheShop) {
  Banners t;
  t.game.spawn<obj_go>({sectionWidth - 150 * scale, roomH / 4});
  const auto beeps = [&, before = t.timesPlayed(snd_go_beep)] {
    return t.timesPlayed(snd_go_beep) - before;
  };
  std::vector<bool> seen;
  for (int tick = 1; tick <= (1_s).whole(); ++tick) {
    t.tick();
    const auto sign = shown(t, spr_go);
    seen.push_back(!sign.empty());
    if (!sign.empty()) {
      EXPECT_EQ(sign[0].scale.x, scale);
    }
    EXPECT_EQ(beeps(), tick == (1_s).whole() ? 1 : 0) << tick;
  }
  // Shown and hidden by turns, a quarter second each.
  const int quarter = (0.25_s).whole();
  for (int tick = 1; tick <= std::ssize(seen); ++tick) {
    EXPECT_EQ(seen[tick - 1], tick / quarter % 2 == 0) << tick;
  }

  // Half a second toward the next beep, then the shop for five seconds: no sign and no beep.
  t.wait(0.5_s);
  t.game.merchant = true;
  for (int tick = 0; tick < (5_s).whole(); ++tick) {
    t.tick();
    ASSERT_TRUE(shown(t, spr_go).empty());
  }
  EXPECT_EQ(beeps(), 1);
  t.game.merchant = false;
  EXPECT_EQ(t.ticksUntil([&] { return beeps() == 2; }), (0.5_s).whole());
  EXPECT_TRUE(t.waitUntil([&] { return !shown(t, spr_go).empty(); }, 0.25_s));
}

TEST(BossWarning, LoomsUpRedHoldsThenSpinsFasterAndShrinksAway) {
  Banners t;
  const Vec2 at{t.game.view.left + 512 * scale, 256 * scale};
  const int before = t.timesPlayed(snd_boss_warning);
  t.game.spawn<obj_boss_warn>(at);
  EXPECT_EQ(t.timesPlayed(snd_boss_warning), before + 1);

  std::vector<std::optional<Shown>> frames;
  while (t.game.count<obj_boss_warn>() == 1 && frames.size() < 90) {
    t.tick();
    const auto sign = shown(t, spr_boss_warn);
    frames.push_back(sign.empty() ? std::nullopt : std::optional(sign[0]));
  }
  // Full size after 20 frames; from 1.5 s it shrinks as fast, and is gone.
  ASSERT_GE(frames.size(), 64u);
  EXPECT_LE(frames.size(), 66u);
  double angle = 0;
  double turn = 10;
  for (int tick = 1; tick <= 63; ++tick) {
    SCOPED_TRACE(tick);
    const auto& sign = frames[tick - 1];
    ASSERT_TRUE(sign);
    EXPECT_NEAR(sign->at.x, at.x, 1e-6);
    EXPECT_NEAR(sign->at.y, at.y, 1e-6);
    EXPECT_EQ(sign->tint, colours::red);
    EXPECT_EQ(sign->alpha, 1);
    const double size = tick < 45 ? std::min(1.0, tick * 0.05) : 1 - (tick - 44) * 0.05;
    EXPECT_NEAR(sign->scale.x, 3 * scale * size, 1e-6);
    // From 1 s on it turns counter-clockwise, each frame 2.5 degrees more than the last.
    if (tick >= 30) {
      angle += turn;
      turn += 2.5;
    }
    EXPECT_NEAR(sign->angle, angle, 1e-6);
  }
}

TEST(StageComplete, PlaysTheFanfareAndBlinksUntilTheStageIsLeftWhateverIsOpen) {
  Banners t;
  const int before = t.timesPlayed(snd_fanfare);
  t.game.spawn<obj_stagecomplete>({t.game.view.centre().x, 160 * scale});
  EXPECT_EQ(t.timesPlayed(snd_fanfare), before + 1);
  t.game.merchant = true;
  t.game.pause = true;
  int changes = 0;
  bool was = true;
  for (int tick = 0; tick < (10_s).whole(); ++tick) {
    t.tick();
    const bool is = !shown(t, spr_stagecomplete).empty();
    changes += is != was ? 1 : 0;
    was = is;
  }
  EXPECT_EQ(changes, 20);  // twice a second
  EXPECT_EQ(t.game.count<obj_stagecomplete>(), 1);
}

}  // namespace
}  // namespace drel
