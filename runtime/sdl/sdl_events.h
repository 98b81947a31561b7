#pragma once

#include <map>

#include "runtime/input.h"
#include "runtime/sdl/sdl_gamepads.h"
#include "runtime/sdl/sdl_window.h"

namespace drel {

// Turns what SDL reports of keyboard, mouse, fingers, gamepads and the window into `Input`.
class SdlEvents {
 public:
  explicit SdlEvents(const SdlWindow& window);

  void poll(Input& input);
  bool supportsGamepads() const { return gamepads_.areSupported(); }

 private:
  void handle(const SDL_Event& event, Input& input);
  void handleKey(const SDL_KeyboardEvent& event, Input& input);
  void handleClick(const SDL_MouseButtonEvent& event, Input& input);
  void handleFinger(const SDL_TouchFingerEvent& event, Input& input) const;
  void handleWindow(const SDL_WindowEvent& event, Input& input);
  void movePointer(int x, int y);

  const SdlWindow& window_;
  SdlGamepads gamepads_;
  std::map<SDL_Scancode, Key> keysDown_;  // both Shift keys are one key to the game
  Vec2 pointer_ = Mouse{}.position;
};

}  // namespace drel
