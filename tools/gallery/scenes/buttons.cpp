#include "framework/ui/window.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// Leads on, as the play button of a window would.
class PlayButton final : public DelayedButton {
  void create() override {
    DelayedButton::create();
    text = localizedString("play");
    prompt = prompts::menuA;
  }
  void act() override {}
};

// The planks with each ornament, one of them selected, and the two buttons that show themselves
// only as gamepad prompts.
class ButtonBoard final : public p_MenuBacks {
  void create() override {
    p_MenuBacks::create();
    const char* keys[] = {"play", "town", "settings", "back"};
    for (int vine = 1; vine <= 4; ++vine) {
      const int column = (vine - 1) % 2;
      const int row = (vine - 1) / 2;
      auto& plank =
          addChoice<p_menu_button>(position + scaled(-250 + 500 * column, -200 + 150 * row));
      plank.text = localizedString(keys[vine - 1]);
      plank.vine = vine;
      plank.font_scale = font_scale;
    }
    selection.applySelection(1);
    addButton<PlayButton>(position + scaled(-250, 130));
    addButton<btn_pop_back>(position + scaled(250, 130), [] {});
  }
};

void shootBoard(Scene& scene, const std::string& name) {
  scene.enterStage(2);
  scene.game.spawn<ButtonBoard>(roomCentre);
  scene.wait(0.5_s);
  scene.shoot(name);
}

// While no gamepad is in use, the prompt-only buttons show the mouse their plates.
void mouse(Scene& scene) { shootBoard(scene, "mouse"); }

void pad(Scene& scene) {
  scene.plugInPad();
  scene.game.gp = 0;
  shootBoard(scene, "pad");
}

}  // namespace

Scripts buttonScripts() { return {mouse, pad}; }

}  // namespace drel
