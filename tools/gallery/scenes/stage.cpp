#include "tools/gallery/scene.h"

namespace drel {
namespace {

void opening(Scene& scene) {
  scene.enterStage(1);
  scene.wait(2_s);
  scene.shoot("opening");
}

}  // namespace

Scripts stageScripts() { return {opening}; }

}  // namespace drel
