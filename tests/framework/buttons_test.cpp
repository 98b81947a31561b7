/*
 * Drives buttons, panels and windows through simulated clicks, pad taps and ticks, then reads back
 * what the recording screen and speaker took in. The tests work in a bare room, so that a drawn
 * line or a played click can be laid to the object under test. Small subclasses add counters on
 * top of the real behaviour, and the panel and window build their buttons in create. Drawings are
 * those of the last frame while sounds add up over a whole test, so a tick comes before looking at
 * a picture, and expected sounds are running totals.
 */
#include <algorithm>

#include "framework/ui/window.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// Counts the clicks that reach it, as a child of the button base acts on each.
class CountingButton final : public p_menu_button {
 public:
  // The counter belongs to the test; null means that nobody counts this button's end.
  explicit CountingButton(int* destroyed = nullptr) : destroyed_(destroyed) {}

  void click() override {
    // The base goes first, so the real sound and its half-second limit run; the count rises
    // whether or not the click was heard.
    p_menu_button::click();
    ++clicks;
  }

  int clicks = 0;

 private:
  void destroyed() override {
    if (destroyed_) ++*destroyed_;
  }

  int* destroyed_;
};

// A room with nothing else in it that clicks or draws.
class ButtonRoom : public TestGame {
 public:
  ButtonRoom() { enter(Room::rm_ending_hd); }

  // A label is drawn twice, as shadow and as face, so one label on the screen counts as 2.
  int lines(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count(platform.screen.lines, text, &RecordingVideo::DrawnLine::text));
  }
  // A label's face, which is drawn over its shadow.
  const RecordingVideo::DrawnLine& face(std::string_view text) const {
    // Searched from the back, since the face comes after the shadow. The text must be in the last
    // frame, because the result is dereferenced without a check.
    const auto& lines = platform.screen.lines;
    return *std::ranges::find(lines.rbegin(), lines.rend(), text, &RecordingVideo::DrawnLine::text);
  }
  // Gives the first match, and like face it needs the sprite to be in the last frame.
  const RecordingVideo::DrawnSprite& drawn(const Sprite& sprite) const {
    return *std::ranges::find(platform.screen.sprites, &sprite,
                              &RecordingVideo::DrawnSprite::sprite);
  }
  // Plugging in is not enough: a pad counts as in use once gp holds its number.
  void useAPad() {
    plugInPad();
    game.gp = 0;
  }
};

// Of the three clicks, the second comes 0.2 s after the first and stays silent, while the third
// comes after the half second has run out. That makes 3 clicks but 2 sounds.
TEST(ButtonBase, EveryClickActsButTheSoundComesAtMostOnceInHalfASecond) {
  struct Case {
    bool mute;
    bool visible;
    int sounds;
  };
  for (const auto& [mute, visible, sounds] :
       {Case{false, true, 2}, {true, true, 0}, {false, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "mute " << mute << ", visible " << visible);
    ButtonRoom t;
    auto& button = t.game.spawn<CountingButton>({1000, 700});
    button.mute = mute;
    button.visible = visible;
    t.click(button);
    t.wait(0.2_s);
    t.click(button);
    t.wait(0.5_s);
    t.click(button);
    EXPECT_EQ(button.clicks, 3);
    EXPECT_EQ(t.timesPlayed(snd_click), sounds);
    for (const auto& played : t.platform.speaker.played) EXPECT_EQ(played.priority, 0);
  }
}

// The limit runs from the muted click too, so the click right after it is silent although mute is
// off again.
TEST(ButtonBase, AMutedClickStillTakesTheTurnOfTheSound) {
  ButtonRoom t;
  auto& button = t.game.spawn<CountingButton>({1000, 700});
  button.mute = true;
  t.click(button);
  button.mute = false;
  t.click(button);
  EXPECT_EQ(t.timesPlayed(snd_click), 0);
  t.wait(0.5_s);
  t.click(button);
  EXPECT_EQ(t.timesPlayed(snd_click), 1);
}

TEST(MenuButton, DrawsTheOrnamentOfItsVineAndThePointerOnlyWhenSelected) {
  // Vine 5 shows the same ornament as vine 1, and the numbers 0 and 6 show none.
  const std::pair<int, const Sprite*> vines[] = {
      {0, nullptr},    {1, &spr_vine1}, {2, &spr_vine2}, {3, &spr_vine3},
      {4, &spr_vine4}, {5, &spr_vine1}, {6, nullptr},
  };
  for (const auto& [vine, ornament] : vines) {
    SCOPED_TRACE(vine);
    ButtonRoom t;
    auto& button = t.game.spawn<CountingButton>({1000, 700});
    button.text = "Play";
    button.vine = vine;
    t.tick();
    // All four are looked up each time, so a wrong ornament drawn beside the right one fails as
    // well.
    for (const Sprite* each : {&spr_vine1, &spr_vine2, &spr_vine3, &spr_vine4}) {
      EXPECT_EQ(t.timesDrawn(*each), each == ornament ? 1 : 0) << each->name;
    }
    EXPECT_EQ(t.timesDrawn(spr_button_hd), 1);
    EXPECT_EQ(t.lines("Play"), 2);
    EXPECT_EQ(t.timesDrawn(spr_pointer_small_sd), 0);
    button.selected = true;
    t.tick();
    EXPECT_EQ(t.timesDrawn(spr_pointer_small_sd), 1);
  }
}

// A label that fits stays in the middle of its plank. A longer one is shrunk to the room between
// the pointer, which must not cover it, and the plank's right end.
TEST(MenuButton, FitsALongLabelBetweenThePointerAndThePlanksEnd) {
  ButtonRoom t;
  auto& button = t.game.spawn<CountingButton>({1000, 700});
  button.text = "Play";
  button.selected = true;
  t.tick();
  // Selected or not, a short label keeps to the plank's own x; the pointer does not push it aside.
  EXPECT_DOUBLE_EQ(t.face("Play").at.x, t.drawn(spr_button_hd).at.x);

  const std::string label(30, 'w');  // 720 wide at its size, in room units
  button.text = label;
  t.tick();
  const auto& line = t.face(label);
  const double width = 720 * line.look.scale.x;  // on the screen, as are the rest
  const auto& plank = t.drawn(spr_button_hd);
  const auto& pointer = t.drawn(spr_pointer_small_sd);
  // Bounds are relative to the sprite's origin, so they are scaled first and then moved to where
  // it was drawn.
  const double plankEnd = plank.at.x + spr_button_hd.bounds().right * plank.look.scale.x;
  const double pointerEnd =
      pointer.at.x + spr_pointer_small_sd.bounds().right * pointer.look.scale.x;
  EXPECT_GT(line.at.x - width / 2, pointerEnd);
  EXPECT_LT(line.at.x + width / 2, plankEnd);
  EXPECT_GT(width, 0.8 * (plankEnd - pointerEnd));  // shrunk no more than it must be
}

TEST(FadeButton, ComesInOverSevenFramesWholeAndAlike) {
  ButtonRoom t;
  auto& button = t.game.spawn<p_fadebutton>({1000, 700});
  button.text = "Play";
  button.selected = true;
  for (int frame = 1; frame <= 8; ++frame) {
    t.tick();
    // Gives 0.15 on the first frame and 0.9 on the sixth; the seventh would be 1.05 and is capped
    // at 1. The eighth shows that it stays there.
    const double alpha = std::min(1.0, 0.15 * frame);
    for (const Sprite* part : {&spr_button_hd, &spr_vine1, &spr_pointer_small_sd}) {
      EXPECT_NEAR(t.drawn(*part).look.alpha, alpha, 1e-9) << part->name << " at " << frame;
    }
    // The label's face is the last line drawn.
    EXPECT_NEAR(t.platform.screen.lines.back().look.alpha, alpha, 1e-9);
  }
}

TEST(PromptButton, ShowsTheMouseAPlateOnItsClickAreaWhileNoPadIsInUse) {
  struct Case {
    bool pad;
    bool ownPrompt;
    bool visible;
    int prompts;
    int plates;
  };
  // The prompt needs to be kept and the button visible, whatever the pad; the plate needs a
  // visible button and no pad in use. In the first case both show, each with its own label of
  // shadow and face, hence 4 lines.
  const Case cases[] = {
      {false, true, true, 1, 1}, {true, true, true, 1, 0},   {false, false, true, 0, 1},
      {true, false, true, 0, 0}, {false, true, false, 0, 0},
  };
  for (const auto& [pad, ownPrompt, visible, prompts, plates] : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pad " << pad << ", own prompt " << ownPrompt << ", visible " << visible);
    ButtonRoom t;
    if (pad) t.useAPad();
    auto& close = t.game.spawn<btn_pop_back>({1300, 900}, [] {});
    if (!ownPrompt) close.hidePrompt();
    close.visible = visible;
    t.tick();

    EXPECT_EQ(t.timesDrawn(spr_gs_b), prompts);
    EXPECT_EQ(t.timesDrawn(spr_plate), plates);
    EXPECT_EQ(t.lines("Close"), 2 * (prompts + plates));
    EXPECT_EQ(t.timesDrawn(spr_button_hd), 0);
    if (prompts > 0) {
      // The prompt has a fixed place on the bottom line, away from the button's own position,
      // where the plate goes.
      EXPECT_EQ(t.drawn(spr_gs_b).at, t.game.toScreen({750, 1475}));
    }
    if (plates > 0) {
      EXPECT_EQ(t.drawn(spr_plate).at, t.game.toScreen(close.position));
    }
  }
}

TEST(PromptButton, KeepsToTheBottomLineWhenTheViewMoves) {
  ButtonRoom t;
  t.game.moveViewTo(1000);
  auto& close = t.game.spawn<btn_pop_back>(t.game.viewCorner() + Vec2{1300, 900}, [] {});
  t.tick();
  // With the view 1000 further right, the prompt's room position goes from 750 to 1750, which is
  // the same spot on the screen.
  EXPECT_EQ(t.drawn(spr_gs_b).at, t.game.toScreen({1750, 1475}));
  EXPECT_EQ(t.drawn(spr_plate).at, t.game.toScreen(close.position));
}

// A close button, and how often it closed.
struct CloseButton {
  // The callback captures this, so the object has to stay where it was built for as long as the
  // button can still close. The game owns the button; only a reference is kept here.
  explicit CloseButton(ButtonRoom& t)
      : button(t.game.spawn<btn_pop_back>({1300, 900}, [this] { ++closed; })) {}

  btn_pop_back& button;
  int closed = 0;
};

TEST(CloseButton, ClosesAQuarterSecondAfterItsClickHasSounded) {
  ButtonRoom t;
  CloseButton close(t);
  t.click(close.button);
  EXPECT_EQ(t.timesPlayed(snd_click), 1);
  // At 30 frames a second this is 6 frames; the close comes on the tick after them.
  t.wait(0.2_s);
  EXPECT_EQ(close.closed, 0);
  t.tick();
  EXPECT_EQ(close.closed, 1);

  // Another click within the delay starts it over.
  t.click(close.button);
  // The last wait ends at least 0.3 s after the first of these clicks, past the point where that
  // one would have closed. Still being at 1 shows that its delay was dropped, and the long wait at
  // the end shows that it does not close later either.
  t.wait(0.1_s);
  t.click(close.button);
  t.wait(0.2_s);
  EXPECT_EQ(close.closed, 1);
  t.tick();
  EXPECT_EQ(close.closed, 2);
  t.wait(1_s);
  EXPECT_EQ(close.closed, 2);
}

TEST(CloseButton, AnswersItsOwnPadButtonOnlyWhileAPadIsInUse) {
  struct Case {
    bool pad;
    PadButton pressed;
    bool useA;
    bool closes;
  };
  // Answering to A replaces B instead of adding to it, as the fourth case shows.
  const Case cases[] = {
      {true, PadButton::b, false, true},   {true, PadButton::a, false, false},
      {true, PadButton::a, true, true},    {true, PadButton::b, true, false},
      {false, PadButton::b, false, false},
  };
  for (const auto& [pad, pressed, useA, closes] : cases) {
    SCOPED_TRACE(testing::Message() << "pad " << pad << ", button " << static_cast<int>(pressed)
                                    << ", use A " << useA);
    ButtonRoom t;
    // Plugged in for every case, so the last one tests a pad that is there but not in use.
    t.plugInPad();
    if (pad) t.game.gp = 0;
    CloseButton close(t);
    if (useA) close.button.answerTo({PadButton::a});
    t.tick();
    t.tap(pressed);
    t.wait(0.5_s);
    EXPECT_EQ(close.closed, closes ? 1 : 0);
  }
}

TEST(CloseButton, WithoutItsPromptItClosesSilentlyAndWhileHiddenNotAtAll) {
  ButtonRoom t;
  t.plugInPad();
  t.game.gp = 0;
  CloseButton close(t);
  // Hiding the prompt also takes the click sound away, yet the pad button goes on working.
  close.button.hidePrompt();
  close.button.answerTo({PadButton::a});
  t.tick();
  t.tap(PadButton::a);
  t.wait(0.5_s);
  EXPECT_EQ(close.closed, 1);
  EXPECT_EQ(t.timesPlayed(snd_click), 0);

  // Hidden, it answers neither the pad nor the mouse, so the count stays at 1.
  close.button.visible = false;
  t.tap(PadButton::a);
  t.click(close.button);
  t.wait(0.5_s);
  EXPECT_EQ(close.closed, 1);
}

// Three buttons in a row, stepped through by the gamepad.
class ThreeButtons final : public p_MenuBacks {
 public:
  std::vector<CountingButton*> buttons;
  // Opens the inherited selection to the tests.
  Selection& choices() { return selection; }

 private:
  void create() override {
    p_MenuBacks::create();
    for (const double x : {500, 1000, 1500})
      buttons.push_back(&addChoice<CountingButton>({x, 700}));
  }
};

TEST(PanelSelection, WrapsAtBothEndsAndMarksOneButtonOnly) {
  // Index 0 means that nothing is selected yet. From there down leads to 1 and up to 3; four steps
  // down go 1, 2, 3 and round to 1. Left and right leave the choice alone.
  const std::pair<std::vector<Direction>, int> walks[] = {
      {{}, 0},
      {{Direction::down}, 1},
      {{Direction::up}, 3},
      {{Direction::down, Direction::down, Direction::down, Direction::down}, 1},
      {{Direction::down, Direction::up}, 3},
      {{Direction::down, Direction::left, Direction::right}, 1},
  };
  for (const auto& [walk, index] : walks) {
    SCOPED_TRACE(testing::Message() << walk.size() << " steps");
    ButtonRoom t;
    auto& panel = t.game.spawn<ThreeButtons>(roomCentre);
    for (const Direction direction : walk) panel.navigate(direction);
    EXPECT_EQ(panel.choices().button_index(), index);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(panel.buttons[i - 1]->selected, i == index) << i;

    // With nothing selected, accepting clicks no button and makes no sound.
    panel.navigateAccept();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(panel.buttons[i - 1]->clicks, i == index ? 1 : 0) << i;
    EXPECT_EQ(t.timesPlayed(snd_click), index == 0 ? 0 : 1);
  }
}

TEST(PanelSelection, WithoutButtonsNothingMoves) {
  // With no buttons there is nothing to wrap round to, so the index stays 0 and the selected
  // button null.
  Selection none;
  none.move(1);
  none.move(-1);
  none.clickSelected();
  EXPECT_EQ(none.button_index(), 0);
  EXPECT_EQ(none.selected_button(), nullptr);
}

// A plain window with a button on its left end, which counts its own steps.
class Board final : public p_window {
 public:
  CountingButton* button = nullptr;
  int steps = 0;
  int draws = 0;

 private:
  void create() override {
    p_window::create();
    sprite = &spr_button_hd;
    look.scale = 4;  // 1040 by 288
    button = &addButton<CountingButton>(position - Vec2{300, 0});
    // At this scale the button is 260 wide, a quarter of the window, which leaves the point 300
    // right of the middle bare.
    button->look.scale = 1;
  }
  void step() override { ++steps; }
  void draw(Canvas& canvas) override {
    p_window::draw(canvas);
    ++draws;
  }
};

TEST(WindowBase, APressClicksAtMostOnceInHalfASecondAndTheWindowGoesOn) {
  ButtonRoom t;
  auto& board = t.game.spawn<Board>(roomCentre);
  const Vec2 bare = roomCentre + Vec2{300, 0};
  t.clickAt(bare);
  t.clickAt(bare);
  EXPECT_EQ(t.timesPlayed(snd_click), 1);
  // On its button only the button sounds, at the release.
  t.wait(0.5_s);
  t.click(*board.button);
  EXPECT_EQ(board.button->clicks, 1);
  EXPECT_EQ(t.timesPlayed(snd_click), 2);
  t.wait(0.5_s);
  t.clickAt(bare);
  EXPECT_EQ(t.timesPlayed(snd_click), 3);

  // Taken after the clicks, so the differences show one step and one draw for each later tick.
  const int steps = board.steps, draws = board.draws;
  t.tick(3);
  EXPECT_EQ(board.steps, steps + 3);
  EXPECT_EQ(board.draws, draws + 3);
}

TEST(ButtonBase, EveryButtonGoesWithItsRoom) {
  ButtonRoom t;
  int destroyed = 0;
  t.game.spawn<CountingButton>({1000, 700}, &destroyed);
  t.game.spawn<CountingButton>({1000, 1000}, &destroyed);
  // Nothing destroys the buttons by hand; leaving the room has to do it.
  t.enter(Room::rm_town_hd);
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace drel
