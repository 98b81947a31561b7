/*
 * Prepares a save for a headless game and answers questions about what that game did. The
 * constructor writes the file before a room is entered; the other functions read the platform's
 * recorded sounds, events, frame and disk without changing them. Sounds and sprites are matched by
 * address, so a test passes the very object that the game uses.
 */
#include "tests/test_game.h"

#include <algorithm>
#include <stdexcept>

namespace drel {

TestGame::TestGame(std::string_view gameKeys) : Driver(platform) {
  // Without keys no file is written, and the game starts with no save.
  if (gameKeys.empty()) return;
  Ini fresh;
  for (const SaveKey& key : saveKeys()) fresh.set(key.section, key.name, key.fresh);
  // The test's lines come last, in a second GAME section, so that they override the fresh values
  // above them.
  platform.disk.files[SaveStore::fileName] = fresh.serialise() + "[GAME]\n" + std::string(gameKeys);
}

TestGame::~TestGame() {
  for (const std::string& warning : platform.warnings) {
    if (warning.starts_with(missingTextWarning)) ADD_FAILURE() << warning;
  }
}

std::optional<int> TestGame::saved(const std::string& key, const std::string& section) {
  // A missing file counts as empty text. A file that does not parse or a key that is absent gives
  // no value, which differs from a stored 0.
  const auto file = Ini::parse(platform.disk.read(SaveStore::fileName).value_or(""));
  const auto value = file ? file->number(section, key) : std::nullopt;
  return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

int TestGame::timesPlayed(const Sound& sound) const {
  return static_cast<int>(
      std::ranges::count(platform.speaker.played, &sound, &RecordingAudio::Played::sound));
}

int TestGame::timesPlayed(const Sound& sound, int priority) const {
  return static_cast<int>(
      std::ranges::count_if(platform.speaker.played, [&](const RecordingAudio::Played& played) {
        return played.sound == &sound && played.priority == priority;
      }));
}

int TestGame::timesLogged(std::string_view event) const {
  return static_cast<int>(std::ranges::count(platform.events, event, &AnalyticsEvent::name));
}

const AnalyticsEvent::Values& TestGame::logged(std::string_view event) const {
  const auto& events = platform.events;
  // Searched from the back to find the latest. The result refers into the recorded list, so
  // compare it before the game runs on.
  const auto last = std::ranges::find(events.rbegin(), events.rend(), event, &AnalyticsEvent::name);
  if (last == events.rend()) throw std::runtime_error("never logged: " + std::string(event));
  return last->values;
}

int TestGame::timesDrawn(const Sprite& sprite) const {
  return static_cast<int>(
      std::ranges::count(platform.screen.sprites, &sprite, &RecordingVideo::DrawnSprite::sprite));
}

bool TestGame::shows(std::string_view line) const {
  return std::ranges::count(platform.screen.lines, line, &RecordingVideo::DrawnLine::text) > 0;
}

}  // namespace drel
