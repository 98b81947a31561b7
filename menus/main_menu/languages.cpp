/*
 * Lays out the language buttons in two columns with a post for each, and sends the menu controller
 * the number of the one clicked. Opening hides the posts already there and a frame later puts up
 * two new ones; closing removes these and shows the rest again.
 */
#include "menus/main_menu/languages.h"

#include <array>

#include "menus/main_menu/main_buttons.h"
#include "menus/main_menu/menu_controller.h"

namespace drel {
namespace {

// The left column, then the right, each from the top.
constexpr std::array<LanguageChoice, 10> choices{{
    {"btn_english", "english", 1, 1},
    {"btn_german", "german", 2, 2},
    {"btn_spanish", "spanish", 3, 3},
    {"btn_french", "french", 4, 4},
    {"btn_italian", "italian", 5, 5},
    {"btn_brazillian", "br", 6, 1},
    {"btn_russian", "ru", 7, 2},
    {"btn_japanese", "jp", 8, 3},
    {"btn_korean", "ko", 9, 4},
    {"btn_chiniese", "zh", 10, 5},
}};
constexpr int rows = 5;
constexpr double columnOffset = 150 * scale;

}  // namespace

void LanguageButton::click() {
  SettingsPlank::click();
  send(&_menuController::applyLanguage, choice.laid);
}

void objMainLangs::create() {
  p_MenuBacks::create();
  game().logEvent("Open Languages");
  for (int i = 0; i < std::ssize(choices); ++i) {
    const double column = i < rows ? -columnOffset : columnOffset;
    // Index 7 falls in the right column, in row 2 counted from 0, at -320 + 160 = -160 units.
    const double row = -320 + 80 * (i % rows);
    addChoice<LanguageButton>(position + Vec2{column, row * scale}, choices[i]);
  }
  // Added with `addButton`, not `addChoice`, so a gamepad's steps never land on it.
  addButton<btn_Back>({roomW - 120 * scale, roomH - 142 * scale});
  selection.applySelection(1);
  // The panel hangs on two posts of its own, one under each column.
  for (obj_post& post : game().all<obj_post>()) post.visible = false;
  postsTimer.set(1_frames);
}

void objMainLangs::raisePosts() {
  const obj_post* own = game().find<obj_post>();
  // A post found in the game gives the height; without one the panel's own serves.
  const double y = own ? own->position.y : position.y;
  post1 = spawn<obj_post>({position.x - columnOffset, y});
  post2 = spawn<obj_post>({position.x + columnOffset, y});
}

void objMainLangs::destroyed() {
  p_MenuBacks::destroyed();
  // Made with `spawn` rather than `spawnPart`, the two posts are no parts of the panel, so it has
  // to remove them itself.
  post1.destroy();
  post2.destroy();
  for (obj_post& post : game().all<obj_post>()) post.visible = true;
  for (p_logo& logo : game().all<p_logo>()) logo.visible = true;
}

void objMainLangs::draw(Canvas& canvas) {
  drawPrompt(canvas, prompts::menuA, localizedString("accept_gs"));
  drawPrompt(canvas, prompts::menuB, localizedString("back"));
}

}  // namespace drel
