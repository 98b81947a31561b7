#include "tools/gallery/scene.h"

namespace drel {
namespace {

void dragon(Scene& scene) {
  scene.enterStage(1, Hero::dragon);
  scene.wait(2_s);
  scene.shoot("dragon");
}

}  // namespace

Scripts heroScripts() { return {dragon}; }

}  // namespace drel
