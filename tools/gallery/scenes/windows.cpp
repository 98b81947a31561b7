#include "tools/gallery/scene.h"

namespace drel {
namespace {

void howToPlay(Scene& scene) {
  scene.enterStage(1);
  scene.wait(1_s);
  scene.shoot("how_to_play");
}

}  // namespace

Scripts windowScripts() { return {howToPlay}; }

}  // namespace drel
