#include "tools/gallery/scene.h"

namespace drel {
namespace {

void square(Scene& scene) {
  scene.enter(Room::rm_town_hd);
  scene.wait(2_s);
  scene.shoot("square");
}

}  // namespace

Scripts townScripts() { return {square}; }

}  // namespace drel
