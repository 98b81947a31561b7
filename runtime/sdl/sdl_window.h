#pragma once

#include "runtime/bitmap.h"
#include "runtime/letterbox.h"
#include "runtime/sdl/handles.h"

namespace drel {

// The game's window, with the renderer that draws into it.
class SdlWindow {
 public:
  struct Offscreen {
    Vec2 size = screenSize;
  };

  // Opens on the desktop. Throws if there is none.
  explicit SdlWindow(const char* title);
  // A window that nobody sees and that needs no display, for tools and tests.
  explicit SdlWindow(Offscreen offscreen);

  SDL_Renderer& renderer() { return *renderer_; }
  Letterbox letterbox() const { return Letterbox(sizeInPixels()); }

  // Where on the game's screen a mouse or a finger is. SDL gives the one in desktop points, which
  // on a dense display are larger than pixels, and the other as shares of the window's size.
  Vec2 mouseToScreen(Vec2 points) const;
  Vec2 fingerToScreen(Vec2 shares) const;

  void setIcon(Bitmap icon);
  bool isMinimised() const;
  bool isFullscreen() const;
  void setFullscreen(bool fullscreen);

  // What has been drawn of the frame that is not yet shown.
  Bitmap capture();

 private:
  void open(const char* title, Vec2 size, Uint32 flags);
  Vec2 sizeInPixels() const;

  Subsystem video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace drel
