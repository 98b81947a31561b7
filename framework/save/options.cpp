/*
 * Builds the list of save keys, with their defaults and ranges, and turns stored numbers into
 * usable ones. The list is in the order of `Option` and then `Score`, because values are looked up
 * by those numbers. `SaveKey::loaded` applies a key's default and range to what the file holds.
 */
#include "framework/save/options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/counter.h"

namespace drel {
namespace {

using Range = SaveKey::Range;
constexpr Range flag{0, 1};
constexpr Range volume{0, maxVolume};
constexpr Range counter{0, Counter::most};
constexpr Range step{0, 99};

struct StatRow {
  const char* suffix;
  std::array<int, 4> fresh;  // hero, ninja, mage, dragon
  std::array<int, 4> absent;
  Range range;
};

// One row per `Stat`, in the order of that enum, since `heroOption` counts on it.
constexpr std::array<StatRow, static_cast<int>(Stat::count)> statRows{{
    {"Level", {0, 0, 0, 0}, {0, 0, 0, 0}, counter},
    {"XP", {0, 0, 0, 0}, {0, 0, 0, 0}, counter},
    {"Coins", {0, 0, 0, 0}, {0, 0, 0, 0}, counter},
    {"Points", {0, 0, 0, 0}, {0, 0, 0, 0}, counter},
    {"Weapon", {1, 1, 1, 1}, {1, 1, 1, 1}, step},
    {"Bonus", {0, 1, 1, 1}, {0, 1, 1, 1}, step},
    // As many hearts as fit across the screen, and no step so long that it skips the border's wall.
    {"Health", {10, 10, 10, 10}, {10, 10, 10, 10}, {1, 116}},
    {"Speed", {7, 8, 6, 7}, {6, 7, 6, 7}, {1, 30}},
    {"Luck", {1, 1, 2, 2}, {1, 1, 1, 1}, step},
}};

// A key's place here is its enum number: Debug is 0, Ads 4, Level 6. Adding or moving a key
// without changing the enum shifts the keys after it onto wrong values.
std::vector<SaveKey> listKeys() {
  std::vector<SaveKey> keys{{"DEBUG", "Debug", 1, 1, flag},
                            {"GFX", "Fullscreen", 0, 1, flag},
                            {"AUDIO", "SFX", 10, 10, volume},
                            {"AUDIO", "Music", 10, 10, volume}};
  const auto add = [&keys](const std::string& name, int value, Range range) {
    keys.push_back({"GAME", name, value, value, range});
  };
  // Number 1 gets its own value: `Lockstage1` starts at 0, the later stages at 1.
  const auto addRun = [&add](const std::string& name, int count, int first, int rest, Range range) {
    for (int n = 1; n <= count; ++n) add(name + std::to_string(n), n == 1 ? first : rest, range);
  };

  add("Ads", 1, flag);
  add("Lang", 0, step);
  // Wherever the game meets a stage beyond the eight it plays the first, so a stored one is read
  // as the first, and is then shown as the first too.
  add("Level", 1, {1, stageCount});
  // Marks the key added last, so it must directly follow the line for `Level`.
  keys.back().outsideIsAbsent = true;
  add("Keys", 0, counter);
  add("Gamemode", 1, step);
  add("Gamecharacter", 1, {1, 4});
  add("Lockmode1", 1, flag);
  add("Lockmode2", 0, flag);
  add("Lockmode3", 1, flag);
  add("Lockhero", 0, flag);
  add("Lockninja", 1, flag);
  add("Lockmage", 1, flag);
  addRun("LockTheme", 6, 0, 1, flag);
  add("Theme", 1, step);
  addRun("Lockstage", stageCount, 0, 1, flag);
  addRun("Lock_A_", recordCount, 1, 1, flag);
  addRun("Prog_A_", recordCount, 0, 0, counter);

  const std::array<std::string, 4> heroes{"Hero", "Ninja", "Mage", "Dragon"};
  // Nine keys per hero, hero by hero: the second hero's Coins lies 9 + 2 = 11 past `HeroLevel`.
  for (std::size_t hero = 0; hero < heroes.size(); ++hero) {
    for (const StatRow& row : statRows) {
      keys.push_back(
          {"GAME", heroes[hero] + row.suffix, row.fresh[hero], row.absent[hero], row.range});
    }
  }

  // Ten keys, though there are fewer stages, because `LVL_` is fixed at ten past `Stage_0`.
  for (int n = 0; n <= 9; ++n)
    keys.push_back({"SCORE", "Stage_" + std::to_string(n), 0, 0, counter});
  keys.push_back({"SCORE", "LVL_", 0, 0, counter});
  keys.push_back({"SCORE", "Score_", 0, 0, counter});
  return keys;
}

}  // namespace

// Range checks are made on the double, before the cast, so a huge number cannot overflow the int.
// A stored `Gamemode` of 120 becomes 99, while a `Level` of 120 becomes 1, its absent value.
int SaveKey::loaded(std::optional<double> stored) const {
  const double value = std::round(stored.value_or(absent));
  if (outsideIsAbsent && (value < range.least || value > range.most)) return absent;
  return static_cast<int>(std::clamp<double>(value, range.least, range.most));
}

const std::vector<SaveKey>& saveKeys() {
  static const std::vector<SaveKey> keys = listKeys();
  return keys;
}

}  // namespace drel
