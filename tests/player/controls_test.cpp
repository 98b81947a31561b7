/*
 * Feeds keys, a gamepad and mouse presses on the on-screen buttons to a stage with a hero, and
 * checks what follows in position, animation, drawn sprites and sounds. Each test builds its own
 * Controls stage, sets or taps an input, lets time pass where needed and then looks at the
 * outcome. Held inputs stay until the test changes them, so the order of presses and releases is
 * part of what is tested.
 */
#include "stage/input/controls.h"

#include "tests/player/stage_hero.h"

namespace drel {
namespace {

class Controls : public StageHero {
 public:
  explicit Controls(Gamepad pad = Gamepad::none) : StageHero("", Hero::hero, pad) {}

  // The look that the desktop's left button shows, which is the pad button's.
  bool leftShowsPressed() const { return timesDrawn(spr_hud_default_left_pressed) == 1; }
  // The point lies 60 scaled units above the button's position, and the mouse tests need it to
  // fall on the button.
  template <class Button>
  Vec2 placeOf() {
    return the<Button>().position + Vec2{0, -60 * scale};
  }
  void holdMouse(bool down) { game.input.mouse.set(MouseButton::left, down); }
};

TEST(StageKeys, ADirectionWalksOnlyUnpausedButItsReleaseIdlesTheHeroEvenInAPause) {
  Controls t;
  const double x = t.hero().position.x;
  t.game.pause = true;
  t.game.input.setKey(Key::right, true);
  t.pass(3_frames);
  EXPECT_EQ(t.hero().position.x, x);
  EXPECT_FALSE(t.leftShowsPressed());
  EXPECT_EQ(t.timesDrawn(spr_hud_default_right_pressed), 0);

  // Right goes up and left goes down before the next frame runs, so the key held in the pause
  // never moves the hero and the change of x comes from left.
  t.game.pause = false;
  t.game.input.setKey(Key::right, false);
  t.game.input.setKey(Key::left, true);
  t.pass(3_frames);
  EXPECT_LT(t.hero().position.x, x);
  EXPECT_EQ(t.hero().animation, Animation::walk);
  EXPECT_TRUE(t.leftShowsPressed());

  t.game.pause = true;
  t.game.input.setKey(Key::left, false);
  t.pass(1_frames);
  EXPECT_EQ(t.hero().animation, Animation::idle);
  EXPECT_FALSE(t.leftShowsPressed());
}

TEST(StageKeys, AReleaseLeavesTheDeathToPlayOut) {
  Controls t;
  t.kill();
  t.pass(1_s + 1_frames);
  ASSERT_EQ(t.hero().animation, Animation::death);
  t.tap(Key::left);
  t.tap(Key::d);
  EXPECT_EQ(t.hero().animation, Animation::death);
  EXPECT_EQ(t.hero().sprite, &spr_hero_death_hd);
}

TEST(StageKeys, AHeldJumpKeyJumpsAgainAtEachLandingAndAClickOnTheButtonJumpsOnce) {
  Controls t;
  t.game.input.setKey(Key::space, true);
  t.pass(3_s);
  t.game.input.setKey(Key::space, false);
  EXPECT_GE(t.timesPlayed(snd_jump), 3);
  // Lets the last jump land, so that the count taken next is settled.
  t.pass(2_s);

  const int jumps = t.timesPlayed(snd_jump);
  t.moveMouseTo(t.placeOf<btn_pc_action>());
  t.holdMouse(true);
  t.pass(2_s);
  EXPECT_EQ(t.timesPlayed(snd_jump), jumps);  // the button acts on its release
  t.holdMouse(false);
  t.pass(3_s);
  EXPECT_EQ(t.timesPlayed(snd_jump), jumps + 1);
}

TEST(StageKeys, ShiftReachesTheBadgeOverAnyWindowAndTheGamepadsYNotOverTheShop) {
  Controls t(Gamepad::plugged);
  t.game.showLVLup = true;
  t.game.gameover = true;  // so that the badge answers with a sound
  t.game.merchant = true;
  // With the shop open Y is ignored and Shift sounds once; with it closed Y sounds too, so the
  // count runs 0, 1, 2.
  t.tap(PadButton::y);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 0);
  t.tap(Key::shift);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 1);
  t.game.merchant = false;
  t.tap(PadButton::y);
  EXPECT_EQ(t.timesPlayed(snd_cancel), 2);
}

TEST(StagePad, TheStickWalksAndOutweighsTheDpadAndLettingGoIdlesTheHeroOnce) {
  Controls t(Gamepad::plugged);
  const double x = t.hero().position.x;
  // Stick and d-pad point opposite ways, so a move of exactly five steps to the right shows that
  // the d-pad adds nothing.
  t.pad().leftStick.x = 0.5;
  t.pad().set(PadButton::left, true);
  t.pass(5_frames);
  EXPECT_EQ(t.hero().position.x, x + 5 * t.hero().sp);
  EXPECT_EQ(t.hero().animation, Animation::walk);

  t.pad().set(PadButton::left, false);  // unread, so no idle
  t.pass(1_frames);
  EXPECT_EQ(t.hero().animation, Animation::walk);

  t.pad().leftStick.x = 0.2;  // inside the dead zone
  t.pass(1_frames);
  EXPECT_EQ(t.hero().animation, Animation::idle);
  // Idle once: a walk that something else starts is not stopped again.
  t.hero().setAnimation(Animation::walk);
  t.pass(1_frames);
  EXPECT_EQ(t.hero().animation, Animation::walk);
}

TEST(DesktopButtons, AWalkButtonWalksWhileHeldAndSlidingOffItLetsGo) {
  Controls t;
  const double x = t.hero().position.x;
  t.moveMouseTo(t.placeOf<btn_pc_right>());
  t.holdMouse(true);
  t.pass(4_frames);
  EXPECT_EQ(t.hero().position.x, x + 4 * t.hero().sp);
  EXPECT_EQ(t.timesDrawn(spr_hud_default_right_pressed), 1);

  // The mouse button stays down while the pointer leaves, and x must still equal the four steps
  // taken before, so not even one more step may follow the slide.
  t.moveMouseTo(roomCentre);
  t.pass(2_frames);
  EXPECT_EQ(t.hero().position.x, x + 4 * t.hero().sp);
  EXPECT_EQ(t.hero().animation, Animation::idle);
  EXPECT_EQ(t.timesDrawn(spr_hud_default_right_pressed), 0);
  t.holdMouse(false);
}

}  // namespace
}  // namespace drel
