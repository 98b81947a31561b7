/*
 * Fills a room with its first objects, chosen by the room's name in one switch. The two fighting
 * rooms share a builder for the floor, the pad and the right border, and differ in how many
 * sections the view may cross and in which controller or foe is added. The menus bring their own
 * scenery and controllers instead.
 */
#include "app/rooms.h"

#include "framework/gamepad.h"
#include "framework/start.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/scenery.h"
#include "menus/town/scenery.h"
#include "menus/town/town_controller.h"
#include "stage/arena.h"
#include "stage/input/controls.h"
#include "stage/scenes/ending.h"
#include "stage/slayer/slayer.h"
#include "stage/stage_controllers.h"

namespace drel {
namespace {

void buildMainMenu(Game& game) {
  buildMenuScenery(game);
  game.spawn<obj_floor>({menuFloorLeft, menuFloorY}, menuFloorRight - menuFloorLeft);
  game.spawn<_menuController>({});
  game.spawn<_gpad_conn>({}).watchForPad();
}

void buildTown(Game& game) {
  buildTownSquare(game);
  game.spawn<_townController>({});
  game.spawn<_gpad_conn>({}).watchForPad();
}

// What the stage room and the slayer arena have in common.
void buildBattleground(Game& game, int sections) {
  // The border follows `sections`, but the floor is laid for the full `sectionCount` with an
  // overhang at both ends, so the arena of one section stands on the same floor as the stage.
  game.roomBounds.right = sections * sectionWidth;
  game.spawn<obj_floor>({-floorOverhang, floorY}, sectionCount * sectionWidth + 2 * floorOverhang);
  game.spawn<obj_gamepad>({});
  game.spawn<_gpad_conn>({});
}

void buildStage(Game& game) {
  buildBattleground(game, sectionCount);
  if (game.gamemode == Mode::rampage) {
    game.spawn<obj_rampage_controller>({});
  } else {
    game.spawn<obj_level_controller>({});
  }
}

void buildArena(Game& game) {
  buildBattleground(game, 1);
  game.spawn<obj_slalyer>({});
}

}  // namespace

// The switch has no default: a room without a case here would start empty.
void buildRoom(Game& game, Room room) {
  switch (room) {
    case Room::rm_init:
      game.spawn<_start>({});
      break;
    case Room::rm_mainmenu_hd:
      buildMainMenu(game);
      break;
    case Room::rm_town_hd:
      buildTown(game);
      break;
    case Room::rm_game_hd:
      buildStage(game);
      break;
    case Room::rm_slayer_hd:
      buildArena(game);
      break;
    case Room::rm_ending_hd:
      // Two pictures side by side, across which the camera pans.
      game.roomBounds.right = 2 * roomW;
      game.spawn<obj_Ending>({});
      break;
  }
}

}  // namespace drel
