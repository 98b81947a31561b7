#include "menus/main_menu/scenery.h"

#include "menus/main_menu/parade.h"

namespace drel {
namespace {

// From the back: the valley, the far trees, the post, the walkers, the near trees, the logo.
constexpr int postDepth = depths::scenery - 50;
constexpr int logoDepth = depths::foreground - 10;
static_assert(postDepth > depths::parade && depths::parade > depths::foreground);

constexpr Vec2 logoPlace{roomW / 2, 330};
constexpr Vec2 postPlace{roomW / 2, menuFloorY};
// Left of the post, so that its slimes cross the whole menu. Like every spawner it moves itself
// lower at once, and the slimes start under the path.
constexpr Vec2 slimeSpawnerPlace{448, menuFloorY - 32};
// Where the near row of trees is first put; it moves itself to the corner at once.
constexpr Vec2 foregroundStart = scaled(0, 674);

}  // namespace

void MenuBackdrop::create() {
  depth = depths::backdrop;
  picture_ = load(pic_menu_backdrop);
}

// Its picture is smaller than the room, which it fills.
void MenuBackdrop::draw(Canvas& canvas) {
  canvas.draw(picture_, {}, {.scale = pic_menu_backdrop.usualScale});
}

void mm_background::create() {
  depth = depths::scenery;
  picture_ = load(pic_MidGround_trees_hd);
  spawn<mm_foreground>(foregroundStart);
  position = {};
}

void mm_foreground::create() {
  depth = depths::foreground;
  picture_ = load(pic_ForeGround_trees_hd);
  position = {};
}

void p_logo::create() {
  depth = logoDepth;
  sprite = &spr_logo;
  look.scale = spr_logo.usualScale;
  clickable = true;
}

void p_logo::mouseRelease() {
  if (visible) fxPlay(snd_click);
}

void obj_post::create() {
  depth = postDepth;
  sprite = &spr_post;
  look.scale = scale;
}

void buildMenuScenery(Game& game) {
  game.spawn<MenuBackdrop>({});
  game.spawn<mm_background>({});
  game.spawn<obj_post>(postPlace);
  game.spawn<p_logo>(logoPlace);
  game.spawn<obj_mm_spawner>(slimeSpawnerPlace);
}

}  // namespace drel
