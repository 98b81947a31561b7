/*
 * Waits through the start of the game and shoots two splash screens.
 */
#include "tools/gallery/scene.h"

namespace drel {
namespace {

void splashes(Scene& scene) {
  scene.wait(1_s);
  scene.shoot("publisher");
  scene.wait(0.5_s);
  scene.shoot("studio");
}

}  // namespace

Scripts startScripts() { return {splashes}; }

}  // namespace drel
