#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/choices.h"

namespace drel {

// The keys of "Options.ini", in the file's order. A numbered run is reached through its function.
enum class Option {
  Debug,
  Fullscreen,
  SFX,
  Music,
  Ads,
  Lang,
  Level,
  Keys,
  Gamemode,
  Gamecharacter,
  Lockmode1,
  Lockmode2,
  Lockmode3,
  Lockhero,
  Lockninja,
  Lockmage,
  LockTheme1,
  Theme = LockTheme1 + 6,
  Lockstage1,
  Lock_A_1 = Lockstage1 + stageCount,
  Prog_A_1 = Lock_A_1 + recordCount,
  HeroLevel = Prog_A_1 + recordCount,
  count = HeroLevel + 36,
};

// The keys of each hero's block.
enum class Stat { Level, XP, Coins, Points, Weapon, Bonus, Health, Speed, Luck, count };

// The keys of the section SCORE, which follow the options in the file.
enum class Score { Stage_0 = static_cast<int>(Option::count), LVL_ = Stage_0 + 10, Score_ };

template <class Key>
constexpr Key keyAfter(Key first, int steps) {
  return static_cast<Key>(static_cast<int>(first) + steps);
}

// Only the four heroes keep a block of their own; a save for any other number writes none.
constexpr bool hasBlock(Hero hero) { return hero >= Hero::hero && hero <= Hero::dragon; }

constexpr Option stageLock(int stage) { return keyAfter(Option::Lockstage1, stage - 1); }
constexpr Option recordLock(int record) { return keyAfter(Option::Lock_A_1, record - 1); }
constexpr Option recordProgress(int record) { return keyAfter(Option::Prog_A_1, record - 1); }
constexpr Option heroOption(Hero hero, Stat stat) {
  const int block = (static_cast<int>(hero) - 1) * static_cast<int>(Stat::count);
  return keyAfter(Option::HeroLevel, block + static_cast<int>(stat));
}
constexpr Score stageScore(int stage) { return keyAfter(Score::Stage_0, stage); }

// One line of the file.
struct SaveKey {
  struct Range {
    int least;
    int most;
  };

  std::string section;
  std::string name;
  int fresh;    // in a new file
  int absent;   // when an old file lacks the key
  Range range;  // what the game can run with
  // A value beyond the range is brought to its nearer end; for a key whose ends mean nothing
  // special, such as the current stage, it is taken as absent.
  bool outsideIsAbsent = false;

  // What the game makes of the value that the file holds, if any.
  int loaded(std::optional<double> stored) const;
};

// Every key, indexed by its `Option` or `Score`.
const std::vector<SaveKey>& saveKeys();

}  // namespace drel
