#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/video.h"

namespace drel {

class Input;

enum class System { windows, windows8, windowsPhone, macOs, iOs, android, gnuLinux, unknown };
enum class DeviceKind { iPad, iPadRetina, iPhone, iPhone5, iPhoneRetina, other };

// Sound effects and one channel of music. Gains run from 0 to 1.
class Audio {
 public:
  virtual ~Audio() = default;
  // With every channel busy, a sound replaces one of no higher priority or is dropped.
  virtual void playSound(const Sound& sound, int priority, double gain) = 0;
  virtual void stopAllSounds() = 0;
  // Loops the track from its beginning, in place of the one that plays.
  virtual void playMusic(const Music& music, double gain) = 0;
  virtual void stopMusic() = 0;
};

// The folder in which the game keeps the player's files.
class SaveArea {
 public:
  virtual ~SaveArea() = default;
  virtual bool exists(std::string_view name) = 0;
  // Nothing if the file is missing or cannot be read.
  virtual std::optional<std::string> read(std::string_view name) = 0;
  // Whether the file is there but larger than `read` takes.
  virtual bool tooLarge(std::string_view name) = 0;
  // Replaces the file, whole or not at all, without keeping the caller waiting.
  virtual void write(std::string_view name, std::string content) = 0;
  // Moves the file to a name that is not taken, and returns that name; nothing if it cannot.
  virtual std::optional<std::string> setAside(std::string_view name) = 0;
};

// The advertising service. This one takes every call and never has an advertisement.
class Advertising {
 public:
  virtual ~Advertising() = default;
  virtual void enable(int /*kind*/, Vec2 /*at*/) {}
  virtual void disable(int /*kind*/) {}
  virtual bool hasInterstitial() const { return false; }
  virtual void showInterstitial() {}
};

struct AnalyticsEvent {
  using Values = std::vector<std::pair<std::string, int>>;

  std::string name;
  Values values;

  bool operator==(const AnalyticsEvent&) const = default;
};

// All that the game asks of the machine it runs on.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual Video& video() = 0;
  virtual Audio& audio() = 0;
  virtual SaveArea& saveArea() = 0;
  virtual Advertising& advertising() = 0;

  // Hands over what the player did since the last tick.
  virtual void pollEvents(Input& input) = 0;
  virtual bool supportsGamepads() const = 0;

  virtual System system() const = 0;
  virtual DeviceKind deviceKind() const = 0;
  virtual bool isFullscreen() const = 0;
  virtual void setFullscreen(bool fullscreen) = 0;

  virtual std::uint64_t randomSeed() = 0;
  // A file of the data folder; nothing if it cannot be read.
  virtual std::optional<std::string> readData(std::string_view name) = 0;
  virtual void logEvent(const AnalyticsEvent& event) = 0;
  // Tells the player, in one line, of a fault that the game goes on with.
  virtual void warn(std::string_view message) = 0;
};

}  // namespace drel
