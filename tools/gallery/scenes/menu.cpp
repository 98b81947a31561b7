#include "tools/gallery/scene.h"

namespace drel {
namespace {

void mainMenu(Scene& scene) {
  scene.enter(Room::rm_mainmenu_hd);
  scene.wait(3_s);
  scene.shoot("main");
}

}  // namespace

Scripts menuScripts() { return {mainMenu}; }

}  // namespace drel
