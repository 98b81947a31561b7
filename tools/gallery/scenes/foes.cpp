#include "tools/gallery/scene.h"

namespace drel {
namespace {

void firstWave(Scene& scene) {
  scene.enterStage(2);
  scene.wait(10_s);
  scene.shoot("first_wave");
}

}  // namespace

Scripts foeScripts() { return {firstWave}; }

}  // namespace drel
