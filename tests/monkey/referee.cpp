#include "tests/monkey/referee.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <typeinfo>
#include <utility>

#include "framework/curtain.h"
#include "framework/game_controller.h"
#include "framework/notice.h"
#include "framework/ui/window.h"
#include "stage/arena.h"
#include "stage/level_controller.h"
#include "stage/player.h"

namespace drel {
namespace {

// A careless player finds the way on from anywhere long before this: a stage lasts some minutes
// and a menu far less.
constexpr Frames roomBudget = seconds(30 * 60);
// Long enough for a window to open after whatever held the stage still.
constexpr Frames frozenGrace = 2_s;
constexpr Frames astrayGrace = 1_s;
// A hero whose origin lies this low is wholly under the floor, which is 128 thick.
constexpr double fallenThrough = floorY + 256;
constexpr std::size_t roomsKept = 12;
// Far more than the busiest moment holds: the spawn cap, a boss rush lap and a loot fountain.
constexpr int mostInstances = 3000;
constexpr Frames crowdCheck = 1_s;

const char* nameOf(Room room) {
  constexpr const char* names[]{"rm_init",    "rm_mainmenu_hd", "rm_town_hd",
                                "rm_game_hd", "rm_slayer_hd",   "rm_ending_hd"};
  return names[static_cast<int>(room)];
}

// Notes each room as it opens. It lives through every room, as the game's own controllers do.
class RoomWatch final : public Instance {
 public:
  explicit RoomWatch(std::function<void()> opened) : opened_(std::move(opened)) {}

 private:
  void create() override { persistent = true; }
  void roomStart() override { opened_(); }

  std::function<void()> opened_;
};

// What the game makes of a key of the file when it loads it.
int asRead(const Ini& file, const SaveKey& key) {
  return key.loaded(file.number(key.section, key.name));
}

bool isLock(const SaveKey& key) { return key.name.starts_with("Lock"); }
bool isBest(const SaveKey& key) { return key.section == "SCORE"; }

// The keys that the game writes; the first, the debug switch, it only ever reads.
constexpr std::size_t firstWritten = static_cast<std::size_t>(Option::Fullscreen);

}  // namespace

void Referee::watch(Game& game) {
  // The last game's final save reaches the disk as it closes.
  if (machine_.disk.writes != writesSeen_) checkSave();
  if (!lastTexts_) {
    const auto file = Ini::parse(machine_.disk.read(SaveStore::fileName).value_or(""));
    lastTexts_.emplace();
    for (const SaveKey& key : saveKeys()) {
      lastTexts_->push_back(file ? file->text(key.section, key.name) : std::nullopt);
    }
  }
  game_ = &game;
  game.spawn<RoomWatch>({}, [this] { roomStarted(); });
  // A game that starts from a file of its own must find in it all that it wrote.
  toLoad_ = written_;
  writesSeen_ = machine_.disk.writes;
  warningsSeen_ = machine_.warnings.size();
  lasting_.reset();
}

void Referee::check() {
  Game& game = *game_;
  if (game.coins < 0 || game.keys < 0) {
    fault("gold " + std::to_string(game.coins) + " or keys " + std::to_string(game.keys) +
          " below zero");
  }
  if (machine_.disk.writes != writesSeen_) checkSave();
  if (toLoad_ && game.find<_mgc>()) checkStartFromSave();
  checkStage();
  if (ticksInRoom_ % crowdCheck.whole() == 0) {
    const int crowd = game.count<Instance>();
    if (crowd > mostInstances) fault("the room holds " + std::to_string(crowd) + " instances");
  }
  if (++ticksInRoom_ == roomBudget.whole()) {
    fault(std::string("nobody has found the way out of ") + nameOf(game.room()) + " in " +
          std::to_string(ticksInRoom_ / framesPerSecond / 60) + " minutes");
  }
  for (; warningsSeen_ < machine_.warnings.size(); ++warningsSeen_) {
    const std::string& warning = machine_.warnings[warningsSeen_];
    if (warning.starts_with(missingTextWarning)) fault(warning);
  }
}

std::string Referee::census() const {
  std::map<std::string, int> kinds;
  for (const Instance& one : game_->all<Instance>()) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(one).name(), nullptr, nullptr, &status);
    ++kinds[status == 0 ? name : typeid(one).name()];
    std::free(name);
  }
  std::string told = std::string("pause ") + (game_->pause ? "1" : "0") + ", merchant " +
                     (game_->merchant ? "1" : "0") + ", gameover " + (game_->gameover ? "1" : "0") +
                     ", health " + std::to_string(game_->health) + "; the room holds";
  for (const auto& [kind, count] : kinds) {
    told +=
        " " + (kind.starts_with("drel::") ? kind.substr(6) : kind) + " " + std::to_string(count);
  }
  return told;
}

void Referee::roomStarted() {
  Game& game = *game_;
  const std::string name = nameOf(game.room());
  rooms.push_back(name);
  if (rooms.size() > roomsKept) rooms.erase(rooms.begin());
  ++visits[game.room() == Room::rm_game_hd ? name + " (stage " + std::to_string(game.level) + ")"
                                           : name];
  ticksInRoom_ = frozenAlone_ = heroAstray_ = 0;

  Holdings now;
  int lasting = 0;
  for (const Instance& one : game.all<Instance>()) {
    if (!one.lastsThroughRooms()) {
      ++now.built;
    } else if (typeid(one) != typeid(vfx_trans)) {
      ++lasting;
    }
  }
  now.pictures = machine_.screen.loadedPictures;
  now.fonts = static_cast<int>(machine_.screen.loadedFonts.size());

  // The long-lived controllers are all there from the main menu on.
  if (game.room() != Room::rm_init) {
    if (lasting_ && lasting != *lasting_) {
      fault(std::to_string(lasting) + " instances live through the rooms, where " +
            std::to_string(*lasting_) + " did");
    }
    lasting_ = lasting;
  }
  const auto [before, first] = holdings_.try_emplace(signature(), now);
  const Holdings& then = before->second;
  if (!first &&
      (now.built != then.built || now.pictures != then.pictures || now.fonts != then.fonts)) {
    const auto tell = [](const Holdings& held) {
      return std::to_string(held.built) + " instances, " + std::to_string(held.pictures) +
             " pictures and " + std::to_string(held.fonts) + " fonts";
    };
    fault(name + " opens with " + tell(now) + ", where it opened with " + tell(then) + " before (" +
          before->first + ")");
  }
}

// What decides how a room is built: the same signature, the same holdings.
std::string Referee::signature() const {
  const Game& game = *game_;
  std::string locks;
  for (std::size_t i = 0; i < saveKeys().size(); ++i) {
    if (isLock(saveKeys()[i])) locks += std::to_string(game.save.scp_readOption(Option(i)));
  }
  return std::string(nameOf(game.room())) + " stage " + std::to_string(game.level) + " mode " +
         std::to_string(static_cast<int>(game.gamemode)) + " hero " +
         std::to_string(static_cast<int>(game.gamecharacter)) + " weapon " +
         std::to_string(game.stat(Stat::Weapon)) + " item " +
         std::to_string(game.stat(Stat::Bonus)) + " pad " + (game.padInUse() ? "yes" : "no") +
         " notices " + std::to_string(game_->count<objUnlocked>()) + " locks " + locks;
}

void Referee::checkSave() {
  writesSeen_ = machine_.disk.writes;
  const auto text = machine_.disk.read(SaveStore::fileName);
  if (!text) return fault(std::string(SaveStore::fileName) + " has gone");
  const auto file = Ini::parse(*text);
  if (!file) return fault("the game wrote an " + std::string(SaveStore::fileName) + " of no use");

  const std::vector<SaveKey>& keys = saveKeys();
  std::vector<int> now(keys.size());
  std::vector<std::optional<std::string>> texts(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    now[i] = asRead(*file, keys[i]);
    texts[i] = file->text(keys[i].section, keys[i].name);
    // Whatever the game has just written must load as it was, or the player loses it.
    const bool justWritten = texts[i] != (*lastTexts_)[i];
    if (i >= firstWritten && justWritten && texts[i] != std::to_string(now[i])) {
      fault("the game saved " + keys[i].name + "=" + texts[i].value_or("(nothing)") +
            ", which loads as " + std::to_string(now[i]));
    }
    if (!written_) continue;
    const int then = (*written_)[i];
    if (isLock(keys[i]) && then == 0 && now[i] != 0) {
      fault(keys[i].name + " was open and is locked again");
    }
    if (isBest(keys[i]) && now[i] < then) {
      fault("the best " + keys[i].name + " fell from " + std::to_string(then) + " to " +
            std::to_string(now[i]));
    }
  }
  written_ = std::move(now);
  lastTexts_ = std::move(texts);
}

void Referee::checkStartFromSave() {
  const std::vector<SaveKey>& keys = saveKeys();
  for (std::size_t i = firstWritten; i < keys.size(); ++i) {
    // Every run begins in English, whatever the file says.
    if (Option(i) == Option::Lang) continue;
    const int loaded = game_->save.scp_readOption(Option(i));
    if (loaded != (*toLoad_)[i]) {
      fault("starting again turned the saved " + keys[i].name + "=" +
            std::to_string((*toLoad_)[i]) + " into " + std::to_string(loaded));
    }
  }
  toLoad_.reset();
}

void Referee::checkStage() {
  Game& game = *game_;
  frozenAlone_ = game.frozen() && !windowShows() ? frozenAlone_ + 1 : 0;
  if (frozenAlone_ == frozenGrace.whole()) {
    fault(std::string("the stage is held still (") + (game.pause ? "pause" : "merchant") +
          ") with no window open");
  }

  if (!game.find<p_level_controller>()) return;
  if (game.view.left < game.roomBounds.left || game.view.right > game.roomBounds.right) {
    return fault("the camera shows (" + std::to_string(game.view.left) + " to " +
                 std::to_string(game.view.right) + "), beyond the room");
  }
  const p_player* hero = game.find<p_player>();
  if (!hero) return fault("the hero is gone while the stage runs");
  const Vec2 at = hero->position;
  const bool inside = std::isfinite(at.x) && std::isfinite(at.y) &&
                      at.x >= game.roomBounds.left - floorOverhang &&
                      at.x <= game.roomBounds.right + floorOverhang && at.y <= fallenThrough;
  heroAstray_ = inside ? 0 : heroAstray_ + 1;
  if (heroAstray_ == astrayGrace.whole()) {
    fault("the hero has left the room, at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
          ")");
  }
}

bool Referee::windowShows() const {
  for (const p_window& window : game_->all<p_window>()) {
    if (window.visible) return true;
  }
  return false;
}

void Referee::fault(std::string what) { faults.push_back(std::move(what)); }

}  // namespace drel
