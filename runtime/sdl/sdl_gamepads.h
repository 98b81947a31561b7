#pragma once

#include <array>

#include "runtime/input.h"
#include "runtime/sdl/handles.h"

namespace drel {

// The gamepads that are plugged in. Each takes the first free slot and keeps it until it is pulled.
class SdlGamepads {
 public:
  bool areSupported() const { return static_cast<bool>(subsystem_); }
  // Ignores any event that is not a gamepad's.
  void handle(const SDL_Event& event, Input& input);

 private:
  void plugIn(int deviceIndex, Input& input);
  void unplug(SDL_JoystickID id, Input& input);
  // Null if that gamepad found no slot.
  Pad* padOf(SDL_JoystickID id, Input& input) const;

  Subsystem subsystem_{SDL_INIT_GAMECONTROLLER};
  std::array<Handle<SDL_GameController, SDL_GameControllerClose>, Input::padSlots> slots_;
};

}  // namespace drel
