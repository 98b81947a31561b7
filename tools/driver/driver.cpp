/*
 * Runs the game tick by tick and puts input into it as a player would. The waits tick until a
 * condition holds, the ways into rooms first wait for an instance of _mgc and then set the game up
 * before entering, and the taps let a tick pass after both press and release, so that the game
 * gets to see each.
 */
#include "tools/driver/driver.h"

#include <stdexcept>

#include "app/rooms.h"
#include "framework/curtain.h"
#include "framework/game_controller.h"

namespace drel {

std::string textsFolder() { return DREL_TEXTS; }

Driver::Driver(Platform& platform) : game(platform, buildRoom) {}

void Driver::tick(int count) {
  for (int i = 0; i < count; ++i) game.tick();
}

bool Driver::waitUntil(const std::function<bool()>& condition, Frames limit) {
  // The condition is tested before a tick is spent and once more after the last: a limit of 2
  // allows two ticks and three tests.
  for (int left = limit.whole(); !condition(); --left) {
    if (left == 0) return false;
    tick();
  }
  return true;
}

bool Driver::waitForRoom(Room room, Frames limit) {
  return waitUntil([&] { return game.room() == room && !game.find<vfx_trans>(); }, limit);
}

void Driver::enter(Room room) {
  waitFor<_mgc>();
  game.enterRoom(room);
  tick();
}

void Driver::enterStage(int level, Hero hero) {
  waitFor<_mgc>();
  game.level = level;
  game.gamemode = hero == Hero::dragon ? Mode::rampage : Mode::quest;
  game.chooseHero(hero);
  enter(Room::rm_game_hd);
}

void Driver::enterArena(Hero hero) {
  waitFor<_mgc>();
  game.gamemode = Mode::slayer;
  game.chooseHero(hero);
  enter(Room::rm_slayer_hd);
}

void Driver::tap(Key key) {
  for (const bool down : {true, false}) {
    game.input.setKey(key, down);
    tick();
  }
}

void Driver::tap(PadButton button) {
  for (const bool down : {true, false}) {
    pad().set(button, down);
    tick();
  }
}

void Driver::clickAt(Vec2 inRoom) {
  moveMouseTo(inRoom);
  for (const bool down : {true, false}) {
    game.input.mouse.set(MouseButton::left, down);
    tick();
  }
}

void Driver::failToFind(const char* what) {
  throw std::runtime_error(std::string("no such instance: ") + what);
}

}  // namespace drel
