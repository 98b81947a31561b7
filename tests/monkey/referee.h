#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/game.h"
#include "runtime/headless/headless_platform.h"

namespace drel {

// Watches the games that a careless player plays on one machine, one after another, and says
// where the game breaks its word to the player: gold or keys below zero, a save that would not read
// back as it was written or that forgets what was opened, a game that starts otherwise than its
// save says, a stage held still with no window to answer, a stage without its hero or with the
// camera off it, a room that nobody can leave, and rooms that hold more each time they open or
// fill up without end. Crashes and the sanitizers' reports need no referee.
class Referee {
 public:
  explicit Referee(HeadlessPlatform& machine) : machine_(machine) {}

  // A new game, on the machine where the last one ended.
  void watch(Game& game);
  // After every tick: adds what it finds to `faults`.
  void check();
  // What the room holds now, and the flags that hold a stage, for a report.
  std::string census() const;

  // What the game did wrong, one line each.
  std::vector<std::string> faults;
  // The rooms entered lately, oldest first.
  std::vector<std::string> rooms;
  // How often each room was entered, by name, and each stage by its number.
  std::map<std::string, int> visits;

 private:
  // What a room holds as it opens.
  struct Holdings {
    int built = 0;  // instances that belong to the room
    int pictures = 0;
    int fonts = 0;
  };

  void roomStarted();
  std::string signature() const;
  void checkSave();
  void checkStartFromSave();
  void checkStage();
  bool windowShows() const;
  void fault(std::string what);

  HeadlessPlatform& machine_;
  Game* game_ = nullptr;

  // Rooms: how long this one has been open, and what each kind of room held when it first opened.
  int ticksInRoom_ = 0;
  std::map<std::string, Holdings> holdings_;
  std::optional<int> lasting_;  // instances that live through rooms, curtains aside

  // The stage.
  int frozenAlone_ = 0;  // ticks with the stage held still and no window showing
  int heroAstray_ = 0;   // ticks with the hero outside the room

  // The save. What it last held as the game wrote it, and what a game that starts from it must
  // load; the first is empty until this game has written the file itself.
  int writesSeen_ = 0;
  std::optional<std::vector<std::optional<std::string>>> lastTexts_;  // of each key, as it stood
  std::optional<std::vector<int>> written_;
  std::optional<std::vector<int>> toLoad_;
  std::size_t warningsSeen_ = 0;
};

}  // namespace drel
