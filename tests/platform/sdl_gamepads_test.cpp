/*
 * Plugs virtual SDL joysticks in and out and checks what SdlGamepads makes of them in Input. A
 * test changes a VirtualPad and then calls pump(), which lets SDL turn the change into events and
 * hands these to SdlGamepads. The checks read the pads in Input only after that pump.
 */
#include "runtime/sdl/sdl_gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace drel {
namespace {

// A gamepad that SDL believes in, driven by the test instead of a hand.
class VirtualPad {
 public:
  VirtualPad() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  ~VirtualPad() { unplug(); }

  explicit operator bool() const { return joystick_ != nullptr; }
  void set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void tilt(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
  }
  void unplug() {
    if (!joystick_) return;
    // The pointer is cleared as the joystick closes, so a second call, such as the destructor's
    // after an unplug(), does nothing.
    SDL_JoystickClose(std::exchange(joystick_, nullptr));
    SDL_JoystickDetachVirtual(index_);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class SdlGamepadsTest : public testing::Test {
 protected:
  // What the game sees after SDL has passed on what happened.
  void pump() {
    // Comes before the new events, so that what they press or release is still there for the
    // checks after pump().
    input.endTick();
    SDL_JoystickUpdate();
    for (SDL_Event event; SDL_PollEvent(&event);) gamepads.handle(event, input);
  }

  SdlGamepads gamepads;
  Input input;
};

TEST_F(SdlGamepadsTest, APlugInIsSeenAndItsButtonsAndStickReachTheGame) {
  ASSERT_TRUE(gamepads.areSupported()) << SDL_GetError();
  VirtualPad hand;
  ASSERT_TRUE(hand) << SDL_GetError();
  pump();
  // A reference, so it shows what each later pump() changes.
  const Pad& pad = input.pads.front();
  ASSERT_TRUE(pad.connected);

  hand.set(SDL_CONTROLLER_BUTTON_A, true);
  pump();
  EXPECT_TRUE(pad.pressed(PadButton::a));
  EXPECT_TRUE(pad.held(PadButton::a));
  hand.set(SDL_CONTROLLER_BUTTON_A, false);
  hand.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pump();
  EXPECT_TRUE(pad.released(PadButton::a));
  EXPECT_TRUE(pad.held(PadButton::left));

  // The axis runs from -32768 to 32767, yet its two ends must come out as exactly -1 and 1.
  hand.tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  hand.tilt(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
  pump();
  EXPECT_EQ(pad.leftStick, (Vec2{-1, 1}));
}

TEST_F(SdlGamepadsTest, APadPulledOutLeavesItsSlotEmptyForTheNext) {
  ASSERT_TRUE(gamepads.areSupported()) << SDL_GetError();
  {
    VirtualPad first;
    ASSERT_TRUE(first) << SDL_GetError();
    pump();
    first.set(SDL_CONTROLLER_BUTTON_START, true);
    pump();
    ASSERT_TRUE(input.pads.front().held(PadButton::start));
  }
  // The block's end unplugged the pad with start still down, so the slot has to drop the button as
  // well as the connection.
  pump();
  EXPECT_FALSE(input.pads.front().connected);
  EXPECT_FALSE(input.pads.front().held(PadButton::start));

  VirtualPad second;
  pump();
  EXPECT_TRUE(input.pads.front().connected);
  EXPECT_FALSE(input.pads[1].connected);
}

}  // namespace
}  // namespace drel
