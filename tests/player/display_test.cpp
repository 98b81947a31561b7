/*
 * Checks what the heads-up display draws by reading back the sprites and boxes that RecordingVideo
 * holds. The tests set the state of the game, director or hero by hand, pass a frame so that the
 * display works out and draws its figures, and then look up the drawn items by sprite, text or
 * place. The Display fixture holds the lookups by sprite and place, and the tables of cases build
 * a fresh stage for each row.
 */
#include <algorithm>

#include "stage/display/badge.h"
#include "stage/input/controls.h"
#include "tests/player/stage_hero.h"

namespace drel {
namespace {

using DrawnSprite = RecordingVideo::DrawnSprite;

class Display : public StageHero {
 public:
  using StageHero::StageHero;

  const RecordingVideo& screen() const { return platform.screen; }
  // The combo bar as the last frame filled it.
  const RecordingVideo::DrawnBox& bar() const {
    // The bar is known by its top left corner, (7, 50). If nothing was drawn there, the throw ends
    // the test with a message. The result refers into the recorded boxes, so the callers use it at
    // once and do not keep it across frames.
    const auto& boxes = screen().boxes;
    const auto found = std::ranges::find_if(
        boxes, [](const auto& drawn) { return drawn.box.left == 7 && drawn.box.top == 50; });
    if (found == boxes.end()) throw std::runtime_error("no combo bar");
    return *found;
  }
  // The matches come in the order of the recording, which the hearts test relies on to compare
  // them from left to right. The pointers refer into that recording.
  std::vector<const DrawnSprite*> drawn(std::initializer_list<const Sprite*> sprites) const {
    std::vector<const DrawnSprite*> found;
    for (const DrawnSprite& sprite : screen().sprites) {
      if (std::ranges::find(sprites, sprite.sprite) != sprites.end()) found.push_back(&sprite);
    }
    return found;
  }
  // Where a drawn sprite covers the screen.
  static Box area(const DrawnSprite& drawn) {
    return drawn.sprite->bounds().scaledBy(drawn.look.scale).movedBy(drawn.at);
  }
};

TEST(ComboMeter, TheKillsSinceTheLastHurtSetTheLevelBarAndBackground) {
  struct Case {
    int KoCount;
    int level;
    double width;
    Colour bar;
    const Sprite* background;
    Colour tint;
    double alpha;
  };
  for (const Case& c : {
           // Ten kills make a level and each kill beyond it adds 25 to the width: 25 kills give
           // level 2 and 5 * 25 = 125. Level 4 is the top, where the bar stands full at 250
           // whatever the remainder.
           Case{0, 0, 0, colours::green, &spr_black, colours::white, 0.5},
           Case{9, 0, 225, colours::green, &spr_black, colours::white, 0.5},
           Case{10, 1, 0, colours::yellow, &spr_white, colours::green, 0.6},
           Case{25, 2, 125, colours::cyan, &spr_white, colours::yellow, 0.6},
           Case{39, 3, 225, colours::magenta, &spr_white, colours::cyan, 0.6},
           Case{45, 4, 250, colours::green, nullptr, {}, 0},
       }) {
    SCOPED_TRACE(c.KoCount);
    Display t;
    t.director().KoCount = c.KoCount;
    t.pass(1_frames);
    EXPECT_EQ(t.game.combo, c.level);
    EXPECT_DOUBLE_EQ(t.bar().box.size().x, c.width);
    EXPECT_EQ(t.bar().colour, c.bar);
    EXPECT_TRUE(t.shows("x" + std::to_string(c.level)));
    const auto backgrounds = t.drawn({&spr_black, &spr_white});
    const auto behind = std::ranges::find_if(backgrounds, [](const DrawnSprite* drawn) {
      return drawn->at == Vec2{132, 62};
    });
    if (!c.background) {
      EXPECT_EQ(behind, backgrounds.end());
      continue;
    }
    ASSERT_NE(behind, backgrounds.end());
    EXPECT_EQ((*behind)->sprite, c.background);
    EXPECT_EQ((*behind)->look.tint, c.tint);
    EXPECT_DOUBLE_EQ((*behind)->look.alpha, c.alpha);
  }
}

TEST(ComboMeter, AtTheTopTheBarStepsThroughTheColoursEveryThreeFramesUntilAHurt) {
  Display t;
  t.director().KoCount = 45;
  std::vector<Colour> shown;
  // Green fills frames 0 to 5, yellow 6 to 8, cyan 9 to 11 and magenta 12 to 14, so sixteen frames
  // are just enough to see green come round again.
  for (int frame = 0; frame < 16; ++frame) {
    t.pass(1_frames);
    shown.push_back(t.bar().colour);
  }
  using namespace colours;
  // The first step comes three frames after the top is reached.
  EXPECT_EQ(shown, (std::vector{green, green, green, green, green, green, yellow, yellow, yellow,
                                cyan, cyan, cyan, magenta, magenta, magenta, green}));

  t.hit(1);
  // Five kills are half a level. Four frames are longer than one three-frame colour step, so a
  // cycle still running could show itself.
  t.director().KoCount = 5;
  for (int frame = 0; frame < 4; ++frame) {
    t.pass(1_frames);
    EXPECT_EQ(t.game.combo, 0);
    EXPECT_EQ(t.bar().colour, green);
  }
}

TEST(Hearts, FullThenHalfThenEmptyUpToHalfTheMaximumRoundedUp) {
  struct Case {
    int health;
    int maxhealth;
    bool invuln;
    std::vector<const Sprite*> hearts;
  };
  const Sprite* full = &spr_heart_full;
  const Sprite* half = &spr_heart_half;
  const Sprite* none = &spr_heart_none;
  // A heart stands for two points, and an odd maximum still gets a heart for its last one: 7 of 11
  // gives six hearts, three full, one half and two empty. The last row expects the gold sprites
  // that invulnerability brings.
  for (const Case& c : {
           Case{7, 12, false, {full, full, full, half, none, none}},
           Case{7, 11, false, {full, full, full, half, none, none}},
           Case{10, 10, false, {full, full, full, full, full}},
           Case{0, 4, false, {none, none}},
           Case{3, 4, true, {&spr_heart_full_gold, &spr_heart_half_gold}},
       }) {
    SCOPED_TRACE(testing::Message() << c.health << " of " << c.maxhealth);
    Display t;
    t.hero().maxhealth = c.maxhealth;
    if (c.invuln) t.hero().becomeInvulnerable();
    t.game.health = c.health;
    t.pass(1_frames);
    const auto drawn = t.drawn({full, half, none, &spr_heart_full_gold, &spr_heart_half_gold});
    ASSERT_EQ(drawn.size(), c.hearts.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i]->sprite, c.hearts[i]) << i;
      EXPECT_EQ(drawn[i]->at, (Vec2{32.0 + 32 * i, 24})) << i;
    }
  }
}

TEST(Hearts, TheFallenHeroShowsNeitherHeartsNorMeterAndTheComboKeepsItsLevel) {
  Display t;
  t.director().KoCount = 25;
  t.pass(1_frames);
  t.kill();
  t.pass(1_frames);
  // Health is 0 after the death, so any hearts drawn would be empty ones, and looking for that
  // sprite is enough.
  EXPECT_TRUE(t.drawn({&spr_heart_none, &spr_meter_frame}).empty());
  EXPECT_EQ(t.game.combo, 2);
}

TEST(ScoreRow, ShowsLabelsAndValuesWithTheLevelCountedFromOne) {
  Display t;
  t.pass(1_frames);
  for (const char* line : {"Score:", "LvL:", "XP:", "0", "1"}) EXPECT_TRUE(t.shows(line)) << line;

  t.game.points += 1234;
  t.game.coins += 56;
  t.game.keys += 7;
  // The level is stored from zero, so 4 is shown as 5.
  t.game.lvl = 4;
  t.game.xp += 4321;
  t.pass(1_frames);
  for (const char* line : {"1234", "56", "7", "5", "4321"}) EXPECT_TRUE(t.shows(line)) << line;
}

TEST(ScoreRow, NoMouseButtonCoversItBeforeOrAfterTheCameraMoves) {
  Display t;
  for (const double left : {0.0, sectionWidth}) {
    SCOPED_TRACE(left);
    t.game.moveViewTo(left);
    // The buttons are anchored anew after the view moves and before the frame is drawn; their
    // areas are then compared in screen coordinates.
    t.the<obj_gamepad>().reanchorPcButtons();
    t.pass(1_frames);
    const auto boxes = t.drawn({&spr_hud_box});
    ASSERT_EQ(boxes.size(), 3);
    const double rowTop = Display::area(*boxes.front()).top;
    const auto buttons = t.drawn({&spr_hud_default_left, &spr_hud_default_right,
                                  &spr_hud_default_button, &spr_hud_default_pause});
    ASSERT_EQ(buttons.size(), 4);  // the pad's own buttons are never drawn
    for (const DrawnSprite* button : buttons) {
      EXPECT_LT(Display::area(*button).bottom, rowTop) << button->sprite->name;
      EXPECT_GE(Display::area(*button).left, 0);
      EXPECT_LE(Display::area(*button).right, screenSize.x);
    }
  }
}

TEST(LevelUpBadge, StandsAboveTheRowAtTheRightAndShowsOnlyWhileLitAndNoWindowHoldsTheStage) {
  struct Case {
    const char* what;
    bool lit;
    bool pause;
    bool merchant;
    bool gameover;
    bool shown;
  };
  // A pause leaves a lit badge in sight, while the shop and the end of the game hide it.
  for (const Case& c : {
           Case{"dark", false, false, false, false, false},
           Case{"lit", true, false, false, false, true},
           Case{"paused", true, true, false, false, true},
           Case{"in the shop", true, false, true, false, false},
           Case{"after the death", true, false, false, true, false},
       }) {
    SCOPED_TRACE(c.what);
    Display t;
    t.game.showLVLup = c.lit;
    t.game.pause = c.pause;
    t.game.merchant = c.merchant;
    t.game.gameover = c.gameover;
    t.pass(1_frames);
    EXPECT_EQ(t.the<btn_lvlup>().position, (Vec2{roomW / 2 + 830, 214}));
    EXPECT_EQ(t.timesDrawn(spr_logo_badge), c.shown ? 1 : 0);
    EXPECT_EQ(t.timesDrawn(spr_gs_y), c.shown ? 1 : 0);
    EXPECT_EQ(t.shows(t.text("levelup")), c.shown);
  }
}

TEST(LevelUpBadge, RefusesDuringTheScrollAndSaysNoAfterTheDeathYetStaysLit) {
  Display t;
  t.game.showLVLup = true;
  t.controller().transition = 1;
  // During the scroll the badge stays silent; after the death the key and the click are each
  // answered with the refusing sound, which makes two.
  t.tap(Key::shift);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 0);
  t.controller().transition = 0;

  t.kill();
  t.tap(Key::shift);
  t.click<btn_lvlup>();
  EXPECT_EQ(t.timesPlayed(snd_cancel), 2);
  EXPECT_TRUE(t.game.showLVLup);
}

TEST(LevelUpBadge, ALitBadgeTurnsOnceEveryThirtySecondsInAFifthOfASecond) {
  Display t;
  t.game.showLVLup = true;
  const btn_lvlup& badge = t.the<btn_lvlup>();
  for (int turn = 0; turn < 2; ++turn) {
    std::vector<double> angles;
    // Each round lasts exactly thirty seconds and must hold one whole turn: at 60 degrees a frame
    // it takes six frames, of which the five with an angle other than 0 are collected.
    for (int frame = 0; frame < (30_s).whole(); ++frame) {
      t.pass(1_frames);
      if (badge.look.angle != 0) angles.push_back(badge.look.angle);
    }
    EXPECT_EQ(angles, (std::vector<double>{60, 120, 180, 240, 300}));
  }
}

}  // namespace
}  // namespace drel
