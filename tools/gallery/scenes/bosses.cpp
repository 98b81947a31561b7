#include "tools/gallery/scene.h"

namespace drel {
namespace {

void arena(Scene& scene) {
  scene.enterArena();
  scene.wait(10_s);
  scene.shoot("arena");
}

}  // namespace

Scripts bossScripts() { return {arena}; }

}  // namespace drel
