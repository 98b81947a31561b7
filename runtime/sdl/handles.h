#pragma once

#include <SDL.h>

#include "runtime/handle.h"

namespace drel {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

// One of SDL's subsystems, running for as long as this lives, if it could start.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  explicit operator bool() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace drel
