#pragma once

#include <functional>
#include <string>

#include "framework/object.h"

namespace drel {

// The folder of the language files in the source tree, which is all the data a headless game needs.
std::string textsFolder();

// A game on any platform, with a player's hands on it: the tests, the gallery and the benchmark
// drive the game through this.
class Driver {
 public:
  explicit Driver(Platform& platform);
  virtual ~Driver() = default;

  void tick(int count = 1);
  void wait(Frames time) { tick(time.whole()); }
  // Runs until the condition holds; false if it still does not after `limit`.
  bool waitUntil(const std::function<bool()>& condition, Frames limit = 10_s);
  template <class T>
  bool waitFor(Frames limit = 10_s) {
    return waitUntil([this] { return game.find<T>() != nullptr; }, limit);
  }
  // Runs until the game is in that room and the curtain has gone.
  bool waitForRoom(Room room, Frames limit = 10_s);

  // Shortcuts past the menus: these change the room at once, without a curtain.
  void enter(Room room);
  void enterStage(int level, Hero hero = Hero::hero);
  void enterArena(Hero hero = Hero::hero);

  // Each of these presses for one tick and releases in the next.
  void tap(Key key);
  void tap(PadButton button);
  void clickAt(Vec2 inRoom);
  void click(const Instance& target) { clickAt(target.box().centre()); }
  template <class T>
  void click() {
    click(the<T>());
  }

  void moveMouseTo(Vec2 inRoom) { game.input.mouse.position = game.toScreen(inRoom); }
  // The gamepad in slot 0. Rooms look for a pad when they open, so plug it in before entering.
  Pad& pad() { return game.input.pads.front(); }
  void plugInPad() { pad().connected = true; }
  void unplugPad() { pad() = {}; }

  // The oldest member of a family; throws if it has none.
  template <class T>
  T& the() {
    T* found = game.find<T>();
    if (!found) failToFind(__PRETTY_FUNCTION__);
    return *found;
  }

  Game game;

 private:
  [[noreturn]] static void failToFind(const char* what);
};

}  // namespace drel
