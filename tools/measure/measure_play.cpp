// Plays the real game, drawn by the real renderer in a real window, and tells how long its frames
// take, how long a room takes to load and how much memory the program holds. Run it under Xvfb:
//   xvfb-run -s '-screen 0 1920x1080x24' build/drel_measure_play MINUTES
// A bot plays the stages one after another, saving as the game does, for MINUTES of game time. It
// does not wait between frames, so an hour of game time takes less than an hour.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets.h"
#include "framework/game_controller.h"
#include "runtime/sdl/sdl_platform.h"
#include "stage/player.h"
#include "tools/driver/bot.h"
#include "tools/driver/driver.h"
#include "tools/driver/temp_folder.h"

namespace drel {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Resident memory in megabytes, as the system counts it: "VmHWM:" the peak so far, "VmRSS:" now.
double megabytes(std::string_view which) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(which)) return std::atof(line.c_str() + which.size()) / 1024;
  }
  return 0;
}
double peakMegabytes() { return megabytes("VmHWM:"); }

// Each room change's loading, by what was entered: the longest and how many there were.
class RoomChanges {
 public:
  void add(const std::string& what, double milliseconds) {
    Entry& entry = entries_[what];
    ++entry.count;
    entry.longest = std::max(entry.longest, milliseconds);
    longest_ = std::max(longest_, milliseconds);
    ++count_;
  }
  void print() const {
    std::printf("room changes: %d, longest %.1f ms\n", count_, longest_);
    for (const auto& [what, entry] : entries_) {
      std::printf("  %s: %d, longest %.1f ms\n", what.c_str(), entry.count, entry.longest);
    }
  }

 private:
  struct Entry {
    int count = 0;
    double longest = 0;
  };
  std::map<std::string, Entry> entries_;
  int count_ = 0;
  double longest_ = 0;
};

const char* nameOf(Room room) {
  switch (room) {
    case Room::rm_init:
      return "start";
    case Room::rm_mainmenu_hd:
      return "main menu";
    case Room::rm_town_hd:
      return "town";
    case Room::rm_game_hd:
      return "stage";
    case Room::rm_slayer_hd:
      return "arena";
    case Room::rm_ending_hd:
      return "ending";
  }
  return "?";
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

int measure(int minutes, Clock::time_point started) {
  // Made before the platform and removed after it, which writes its last save as it closes.
  const TempFolder saves("drel-measure-play");
  SdlPlatform platform(
      {.title = "Drel", .icon = spr_app_icon, .dataFolder = DREL_DATA, .saveFolder = saves.path()});
  platform.setFullscreen(true);
  Driver driver{platform};
  driver.tick();
  std::printf("start to first frame: %.1f ms\n", millisecondsSince(started));
  // Past the opening, so that entering a stage below is one room change and nothing more.
  driver.waitFor<_mgc>();

  // The town and back to the main menu, each entered as the menus do, behind the curtain.
  RoomChanges roomChanges;
  for (const Room room : {Room::rm_town_hd, Room::rm_mainmenu_hd}) {
    const auto entering = Clock::now();
    driver.enter(room);
    roomChanges.add(nameOf(room), millisecondsSince(entering));
  }

  std::vector<double> frames;
  const long total = static_cast<long>(minutes) * 60 * framesPerSecond;
  frames.reserve(static_cast<std::size_t>(total));
  int stage = 1;
  while (static_cast<long>(frames.size()) < total) {
    const auto entering = Clock::now();
    driver.enterStage(stage);
    roomChanges.add("stage " + std::to_string(stage), millisecondsSince(entering));
    Bot bot(driver);
    // Until the stage has ended, or five minutes if the bot cannot finish it.
    for (int tick = 0; tick < 5 * 60 * framesPerSecond && static_cast<long>(frames.size()) < total;
         ++tick) {
      const Room before = driver.game.room();
      const auto start = Clock::now();
      bot.play();
      const double took = millisecondsSince(start);
      frames.push_back(took);
      if (driver.game.room() != before) {
        roomChanges.add(std::string("in play, to ") + nameOf(driver.game.room()), took);
      }
      if (driver.game.room() != Room::rm_game_hd) break;
      if (frames.size() % (60L * framesPerSecond) == 0) {
        std::printf("after %zu min: peak memory %.0f MB, now %.0f MB\n",
                    frames.size() / 60 / framesPerSecond, peakMegabytes(), megabytes("VmRSS:"));
        std::fflush(stdout);
      }
    }
    stage = stage % stageCount + 1;
  }
  std::printf("frames: %zu, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
              frames.size(), percentile(frames, 0.5), percentile(frames, 0.99),
              *std::ranges::max_element(frames));
  roomChanges.print();
  std::printf("peak memory: %.0f MB\n", peakMegabytes());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace drel

int main(int count, char** arguments) {
  const auto started = drel::Clock::now();
  if (count != 2 || std::atoi(arguments[1]) <= 0) {
    std::fputs("usage: drel_measure_play MINUTES\n", stderr);
    return EXIT_FAILURE;
  }
  try {
    return drel::measure(std::atoi(arguments[1]), started);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "drel_measure_play: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
