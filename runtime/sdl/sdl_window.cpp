#include "runtime/sdl/sdl_window.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/sdl/images.h"

namespace drel {
namespace {

bool playerChoseDriver() { return SDL_getenv("SDL_VIDEODRIVER") != nullptr; }

// Wayland's library finds the compositor through these, and says so on standard error if it cannot.
bool mayReachWayland() {
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  return SDL_getenv("XDG_RUNTIME_DIR") || (display && display[0] == '/');
}

// SDL's drivers in its own order, less Wayland where it cannot be reached. Otherwise a machine
// with no display at all would print the library's complaint before the game's own line.
std::string driversWorthTrying() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "wayland" && !mayReachWayland()) continue;
    list.append(list.empty() ? "" : ",").append(driver);
  }
  return list;
}

// A null `driver` leaves the choice to SDL, or to the player.
Subsystem startVideo(const char* driver) {
  if (driver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  } else if (!playerChoseDriver()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWorthTrying().c_str());
  }
  // Windows too then measures the window in desktop points and gives the renderer every pixel, as
  // the other systems do, so that a dense display shows the game sharp.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return Subsystem(SDL_INIT_VIDEO);
}

// Without a display SDL falls back on a driver that shows nothing, and reports success.
bool showsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !playerChoseDriver();
}

Vec2 sizeForDesktop() {
  constexpr double titleBar = 48;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screenSize / 2;
  return Letterbox({std::min<double>(desktop.w, screenSize.x),
                    std::min(desktop.h - titleBar, screenSize.y)})
      .area()
      .size();
}

}  // namespace

SdlWindow::SdlWindow(const char* title) : video_(startVideo(nullptr)) {
  if (!video_ || showsNothing())
    throw std::runtime_error("there is no display to show the game on");
  open(title, sizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Nothing is ever typed, and an input method would swallow the keys that steer the hero.
  SDL_StopTextInput();
}

SdlWindow::SdlWindow(Offscreen offscreen) : video_(startVideo("offscreen")) {
  open("", offscreen.size, 0);
}

void SdlWindow::open(const char* title, Vec2 size, Uint32 flags) {
  // Hidden at first, because the renderer may have to make the window anew.
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.x), static_cast<int>(size.y),
                                 flags | SDL_WINDOW_HIDDEN));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_ShowWindow(window_.get());
}

Vec2 SdlWindow::sizeInPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Vec2 SdlWindow::mouseToScreen(Vec2 points) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return letterbox().toScreen(points, {static_cast<double>(width), static_cast<double>(height)});
}

Vec2 SdlWindow::fingerToScreen(Vec2 shares) const { return letterbox().toScreen(shares, {1, 1}); }

void SdlWindow::setIcon(Bitmap icon) {
  if (!icon.empty()) SDL_SetWindowIcon(window_.get(), borrowPixels(icon).get());
}

bool SdlWindow::isMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool SdlWindow::isFullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Bitmap SdlWindow::capture() {
  const Vec2 size = sizeInPixels();
  Bitmap frame(static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_RenderReadPixels(renderer_.get(), nullptr, bitmapFormat, frame.data(), frame.bytesPerRow());
  return frame;
}

}  // namespace drel
