/*
 * Starts the program and runs it frame by frame until the game has ended: one tick, timed by the
 * log, then the wait for the next frame. The platform is made before the game that uses it and so
 * outlives it. An exception thrown in play becomes a printed warning and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "app/frame_log.h"
#include "app/rooms.h"
#include "framework/assets.h"
#include "framework/game.h"
#include "runtime/frame_clock.h"
#include "runtime/sdl/folders.h"
#include "runtime/sdl/sdl_platform.h"

namespace drel {
namespace {

void play() {
  SdlPlatform platform({.title = "Drel",
                        .icon = spr_app_icon,
                        .dataFolder = findDataFolder("drel"),
                        .saveFolder = findSaveFolder("drel")});
  Game game(platform, buildRoom);
  FrameLog log;
  for (FrameClock clock; !game.hasEnded(); clock.waitForNextFrame()) {
    log.startFrame();
    game.tick();
    log.endFrame(static_cast<int>(game.room()));
  }
}

}  // namespace
}  // namespace drel

int main() {
  try {
    drel::play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    drel::printWarning(error.what());
    return EXIT_FAILURE;
  }
}
