#include "stage/scenes/ending.h"

#include "tools/gallery/scene.h"

namespace drel {
namespace {

// The whole ending, from the mountain to the title card, with a pirate's cheer on the way.
void journeyHome(Scene& scene) {
  scene.enter(Room::rm_ending_hd);
  scene.wait(1_s);
  scene.shoot("mountain");
  scene.wait(2_s);
  scene.shoot("road");
  scene.waitFor<vfx_screenfadetext>();
  scene.wait(4_s);
  scene.shoot("caption");
  scene.tap(Key::space);
  scene.wait(0.5_s);
  scene.shoot("cheer");
  scene.waitUntil([&] { return scene.game.count<vfx_screenfadetext>() == 0; }, 15_s);
  scene.wait(4_s);
  scene.shoot("home");
  scene.waitFor<obj_fight_end>();
  scene.wait(2.6_s);
  scene.shoot("title");
}

}  // namespace

Scripts endingScripts() { return {journeyHome}; }

}  // namespace drel
