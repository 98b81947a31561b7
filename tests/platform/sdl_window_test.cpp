#include "runtime/sdl/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/sdl/sdl_events.h"
#include "runtime/sdl/sdl_video.h"

namespace drel {
namespace {

constexpr Bitmap::Pixel black{0, 0, 0, 255};
constexpr Bitmap::Pixel white{255, 255, 255, 255};

// A window that nobody sees, which the test resizes as a player would drag its edge.
class WindowTest : public testing::Test {
 protected:
  void resize(int width, int height) {
    SDL_SetWindowSize(SDL_RenderGetWindow(&window.renderer()), width, height);
  }
  void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void moveMouse(int x, int y) {
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
    push(event);
  }
  void pressMouse(bool down, int x, int y) {
    SDL_Event event{.button = {.type = Uint32(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                               .button = SDL_BUTTON_LEFT,
                               .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                               .x = x,
                               .y = y}};
    push(event);
  }
  void pressKey(bool down, SDL_Scancode scancode) {
    SDL_Event event{
        .key = {.type = Uint32(down ? SDL_KEYDOWN : SDL_KEYUP),
                .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                .keysym = {.scancode = scancode, .sym = SDL_GetKeyFromScancode(scancode)}}};
    push(event);
  }
  void loseFocus() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    push(event);
  }
  // What the game sees in its next tick.
  void pump() {
    input.endTick();
    events.poll(input);
  }

  // The offscreen driver's GL surface keeps the size that it was made with, where a desktop's
  // would follow the window. SDL's own renderer follows it too, and it needs no GL driver, which
  // keeps memory to the end that the sanitizer would count as lost.
  struct SoftwareRenderer {
    SoftwareRenderer() {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  } software;
  SdlWindow window{SdlWindow::Offscreen{{1000, 1000}}};
  SdlEvents events{window};
  Input input;
};

TEST_F(WindowTest, TheScreenKeepsItsShapeBetweenBlackBarsHoweverTheWindowIsSized) {
  SdlVideo video(window, std::filesystem::temp_directory_path() / "no-such-folder");
  const std::tuple<int, int, Box> windows[] = {
      // the window, and where the screen lies in it
      {1000, 1000, {0, 218, 1000, 781}},
      {1600, 500, {355, 0, 1244, 500}},
      {1920, 1080, {0, 0, 1920, 1080}},
      {640, 360, {0, 0, 640, 360}},
  };
  for (const auto& [width, height, screen] : windows) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    resize(width, height);
    video.beginFrame();
    // Drawing that spills off the screen must not spill onto the bars.
    video.fillBox({-500, -500, screenSize.x + 500, screenSize.y + 500}, colours::white);
    const Bitmap frame = window.capture();
    video.endFrame();
    ASSERT_EQ(frame.width(), width);
    ASSERT_EQ(frame.height(), height);

    for (int y = 0; y < height; y += 7) {
      for (int x = 0; x < width; x += 7) {
        const bool onScreen = screen.contains({x + 0.5, y + 0.5});
        if (frame.at(x, y) != (onScreen ? white : black)) {
          ADD_FAILURE() << "at " << x << "," << y << " the " << (onScreen ? "screen" : "bar")
                        << " is wrong";
          return;
        }
      }
    }
  }
}

TEST_F(WindowTest, TheMouseIsFoundOnTheScreenAtAnySizeOfTheWindow) {
  const std::tuple<int, int, int, int, Vec2> pointings[] = {
      // the window, the mouse in it, and where it is on the screen
      {1000, 1000, 500, 500, {960, 541}},   {1000, 1000, 0, 218, {0, 0}},
      {1000, 1000, 500, 5, {960, -409}},    {1600, 500, 355, 0, {0, 0}},
      {1600, 500, 1244, 500, {1920, 1080}}, {1920, 1080, 1919, 1079, {1919, 1079}},
  };
  for (const auto& [width, height, x, y, onScreen] : pointings) {
    SCOPED_TRACE(testing::Message() << width << "x" << height << " at " << x << "," << y);
    resize(width, height);
    moveMouse(x, y);
    pump();
    EXPECT_NEAR(input.mouse.position.x, onScreen.x, 2);
    EXPECT_NEAR(input.mouse.position.y, onScreen.y, 2);
  }
  // A click counts where it was made.
  resize(1000, 1000);
  pressMouse(true, 250, 500);
  moveMouse(900, 900);
  pump();
  EXPECT_TRUE(input.mouse.pressed(MouseButton::left));
  EXPECT_NEAR(input.mouse.position.x, 480, 2);
}

TEST_F(WindowTest, LosingTheFocusLetsGoOfTheKeysAndTheMouseWithoutAClick) {
  pressKey(true, SDL_SCANCODE_LEFT);
  pressKey(true, SDL_SCANCODE_D);
  pressMouse(true, 500, 500);
  pump();
  ASSERT_TRUE(input.keys().held(Key::left));
  ASSERT_TRUE(input.keys().held(Key::d));
  ASSERT_TRUE(input.mouse.held(MouseButton::left));

  // The keys come up in another program, which keeps what they do.
  loseFocus();
  pump();
  EXPECT_TRUE(input.keys().released(Key::left));
  EXPECT_FALSE(input.keys().held(Key::left));
  EXPECT_FALSE(input.keys().held(Key::d));
  EXPECT_FALSE(input.mouse.held(MouseButton::left));
  EXPECT_FALSE(input.mouse.released(MouseButton::left));

  pressKey(false, SDL_SCANCODE_LEFT);
  pressMouse(false, 500, 500);
  pump();
  EXPECT_FALSE(input.keys().released(Key::left));
  EXPECT_FALSE(input.mouse.released(MouseButton::left));

  // Back in the window, a key works as before.
  pressKey(true, SDL_SCANCODE_D);
  pump();
  EXPECT_TRUE(input.keys().pressed(Key::d));
}

}  // namespace
}  // namespace drel
