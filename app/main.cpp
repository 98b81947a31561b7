#include <cstdlib>
#include <exception>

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
  for (FrameClock clock; !game.hasEnded(); clock.waitForNextFrame()) game.tick();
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
