// A player who presses everything, from each save and with each seed, across every room that its
// hands reach, while a referee watches the game keep its word. By default it plays a short spell;
// for a long one, set DREL_MONKEY_TICKS (ticks of each run) and DREL_MONKEY_SEEDS ("7" for seeds 1
// to 7, or "40-49").
#include "tools/driver/monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "foes/foe.h"
#include "stage/level_controller.h"
#include "stage/windows/end_of_stage.h"
#include "tests/monkey/referee.h"
#include "tests/monkey/saves.h"

namespace drel {
namespace {

struct Spell {
  long long ticks = 100'000;  // 55 minutes of play
  int firstSeed = 1;
  int lastSeed = 3;
};

Spell spellAsked() {
  Spell spell;
  if (const char* ticks = std::getenv("DREL_MONKEY_TICKS")) spell.ticks = std::atoll(ticks);
  if (const char* seeds = std::getenv("DREL_MONKEY_SEEDS")) {
    const std::string range = seeds;
    const auto dash = range.find('-');
    if (dash == std::string::npos) {
      spell.lastSeed = std::atoi(seeds);
    } else {
      spell.firstSeed = std::atoi(range.substr(0, dash).c_str());
      spell.lastSeed = std::atoi(range.substr(dash + 1).c_str());
    }
  }
  return spell;
}

// The systems that the game tells apart, in turn, so that a few runs see them all.
System systemOf(Save save, int seed) {
  constexpr System systems[]{System::gnuLinux, System::windows, System::macOs, System::android,
                             System::iOs};
  const int turn = (seed - 1) * 3 + static_cast<int>(save);
  return systems[(turn % 5 + 5) % 5];
}

std::string timeOf(long long ticks) {
  const long long seconds = ticks / framesPerSecond;
  const std::string padded = "0" + std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + padded.substr(padded.size() - 2);
}

// How far into its stages the monkey got, to tell what the run has seen.
class Tally {
 public:
  void look(Game& game) {
    const p_level_controller* stage = game.find<p_level_controller>();
    if (!stage) return leave();
    if (!std::exchange(inStage_, true)) furthest_ = Reach::section1;
    Reach now = static_cast<Reach>(std::max(0, stage->stage - 1));
    for (const p_bads& foe : game.all<p_bads>()) {
      if (foe.is_boss()) now = Reach::boss;
    }
    if (game.find<wnd_endstage>()) now = Reach::won;
    furthest_ = std::max(furthest_, now);
  }

  void leave() {
    if (std::exchange(inStage_, false)) ++reached_[furthest_];
  }

  std::string told() const {
    constexpr const char* names[]{"section 1", "section 2", "section 3", "a boss", "a win"};
    std::string line;
    for (const auto& [reach, times] : reached_) {
      line += " " + std::to_string(times) + " x " + names[static_cast<int>(reach)] + ";";
    }
    return line;
  }

 private:
  enum class Reach { section1, section2, section3, boss, won };

  bool inStage_ = false;
  Reach furthest_ = Reach::section1;
  std::map<Reach, int> reached_;
};

// One machine, on which the monkey plays one game after another: when it quits, it starts the game
// again, as a player would.
class Session {
 public:
  Session(Save save, int seed) : save_(save), seed_(seed), monkey_(static_cast<unsigned>(seed)) {
    machine_.reportedSystem = systemOf(save, seed);
    if (const auto file = saveFile(save)) machine_.disk.files[SaveStore::fileName] = *file;
    startGame();
  }

  // Plays until the referee finds a fault; returns its report, or nothing if it found none.
  std::optional<std::string> play(long long ticks) {
    for (ticks_ = 0; ticks_ < ticks; ++ticks_) {
      if (game_->game.hasEnded()) startAgain("the player quit");
      try {
        monkey_.play(*game_);
      } catch (const std::exception& error) {
        referee_.faults.push_back(std::string("the game threw: ") + error.what());
      }
      referee_.check();
      if (!referee_.faults.empty()) return report();
      if (ticks_ % 15 == 0) tally_.look(game_->game);
    }
    return std::nullopt;
  }

  // How the run went, in a few lines.
  std::string summary() const {
    std::ostringstream out;
    out << nameOf(save_) << " save, seed " << seed_ << ", " << systemName() << ": "
        << timeOf(ticks_) << " of play in " << games_ << " games.\n  Rooms entered:";
    for (const auto& [room, times] : referee_.visits) out << " " << room << " " << times;
    out << "\n  Stages left at:" << tally_.told();
    out << "\n  Started again:";
    for (const auto& [why, times] : restarts_) out << " " << times << " x " << why << ";";
    return out.str() + "\n";
  }

 private:
  const char* systemName() const {
    constexpr const char* names[]{"Windows", "Windows 8", "Windows Phone", "macOS",
                                  "iOS",     "Android",   "Linux",         "unknown"};
    return names[static_cast<int>(machine_.reportedSystem)];
  }

  void startGame() {
    machine_.seed = static_cast<std::uint64_t>(seed_) * 1000 + static_cast<std::uint64_t>(games_);
    game_.emplace(machine_);
    ++games_;
    referee_.watch(game_->game);
  }

  void startAgain(const std::string& why) {
    ++restarts_[why];
    tally_.leave();
    monkey_.startOver();
    game_.reset();
    startGame();
  }

  std::string report() const {
    std::ostringstream out;
    for (const std::string& fault : referee_.faults) out << fault << "\n";
    out << "  in the " << nameOf(save_) << " save with seed " << seed_ << ", tick " << ticks_
        << " (" << timeOf(ticks_) << " of play), game " << games_ << ", in room "
        << referee_.rooms.back() << "\n  " << referee_.census() << "\n  rooms lately:";
    for (const std::string& room : referee_.rooms) out << " " << room;
    out << "\n  the monkey lately:\n";
    for (const std::string& action : monkey_.journal()) out << "    " << action << "\n";
    out << "  to play it again: DREL_MONKEY_SEEDS=" << seed_ << "-" << seed_
        << " DREL_MONKEY_TICKS=" << ticks_ + 1 << " drel_tests --gtest_filter='*/" << nameOf(save_)
        << "_seed" << seed_ << "'\n";
    return out.str();
  }

  HeadlessPlatform machine_{textsFolder()};
  Save save_;
  int seed_;
  Referee referee_{machine_};
  std::optional<Driver> game_;
  Monkey monkey_;  // lets go of the game before it goes
  Tally tally_;
  int games_ = 0;
  long long ticks_ = 0;
  std::map<std::string, int> restarts_;
};

class MonkeyPlays : public testing::TestWithParam<std::tuple<Save, int>> {};

TEST_P(MonkeyPlays, AndTheGameKeepsItsWord) {
  const auto [save, seed] = GetParam();
  Session session(save, seed);
  const auto fault = session.play(spellAsked().ticks);
  std::cout << session.summary();
  if (fault) ADD_FAILURE() << *fault;
}

std::string runName(const testing::TestParamInfo<std::tuple<Save, int>>& run) {
  return std::string(nameOf(std::get<0>(run.param))) + "_seed" +
         std::to_string(std::get<1>(run.param));
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, MonkeyPlays,
                         testing::Combine(testing::Values(Save::fresh, Save::everything, Save::odd),
                                          testing::Range(spellAsked().firstSeed,
                                                         spellAsked().lastSeed + 1)),
                         runName);

}  // namespace
}  // namespace drel
