#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace drel {

// Keeps what the last frame drew, in screen pixels and in drawing order.
class RecordingVideo final : public Video {
 public:
  struct DrawnSprite {
    const Sprite* sprite;
    Vec2 at;
    Look look;
  };
  struct DrawnBox {
    Box box;
    Colour colour;
  };
  struct DrawnLine {
    std::string text;
    Vec2 at;
    TextLook look;
  };

  void beginFrame() override;
  void endFrame() override {}
  void drawSprite(const Sprite& sprite, Vec2 at, const Look& look) override;
  void fillBox(const Box& box, Colour colour) override;
  void drawLine(Font& font, std::string_view line, Vec2 at, const TextLook& look) override;
  bool loadPicture(const Sprite& picture) override;
  void unloadPicture(const Sprite& picture) override;
  // Its fonts give every character half their size in width.
  std::unique_ptr<Font> loadFont(std::string_view file, double size) override;

  std::vector<DrawnSprite> sprites;
  std::vector<DrawnBox> boxes;
  std::vector<DrawnLine> lines;
  int loadedPictures = 0;
  std::multiset<std::string> loadedFonts;
  std::set<const Sprite*> missingPictures;  // these fail to load
};

class RecordingAudio final : public Audio {
 public:
  struct Played {
    const Sound* sound;
    int priority;
    double gain;
  };

  void playSound(const Sound& sound, int priority, double gain) override;
  void stopAllSounds() override { ++timesSilenced; }
  void playMusic(const Music& track, double gain) override;
  void stopMusic() override { music = nullptr; }

  std::vector<Played> played;
  int timesSilenced = 0;
  const Music* music = nullptr;
  double musicGain = 0;
  int tracksStarted = 0;
};

class MemorySaveArea final : public SaveArea {
 public:
  bool exists(std::string_view name) override { return files.contains(name); }
  // Like a disk, it reads no file larger than `largestFile`.
  std::optional<std::string> read(std::string_view name) override;
  bool tooLarge(std::string_view name) override;
  void write(std::string_view name, std::string content) override;
  std::optional<std::string> setAside(std::string_view name) override;

  std::map<std::string, std::string, std::less<>> files;
  int writes = 0;
  bool canSetAside = true;
};

class RecordingAdvertising final : public Advertising {
 public:
  void enable(int /*kind*/, Vec2 /*at*/) override { enabled = true; }
  void disable(int /*kind*/) override { enabled = false; }
  bool hasInterstitial() const override { return available; }
  void showInterstitial() override { ++shown; }

  bool enabled = false;
  bool available = false;
  int shown = 0;
};

// A platform with no window, sound device or clock. It records what the game does, and input is
// fed straight into the world's `Input`.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  Video& video() override { return screen; }
  Audio& audio() override { return speaker; }
  SaveArea& saveArea() override { return disk; }
  Advertising& advertising() override { return adverts; }

  void pollEvents(Input& /*input*/) override {}
  bool supportsGamepads() const override { return gamepadSupport; }
  System system() const override { return reportedSystem; }
  DeviceKind deviceKind() const override { return reportedDevice; }
  bool isFullscreen() const override { return fullscreen; }
  void setFullscreen(bool wanted) override { fullscreen = wanted; }
  std::uint64_t randomSeed() override { return seed; }
  std::optional<std::string> readData(std::string_view name) override;
  void logEvent(const AnalyticsEvent& event) override { events.push_back(event); }
  void warn(std::string_view message) override { warnings.emplace_back(message); }

  RecordingVideo screen;
  RecordingAudio speaker;
  MemorySaveArea disk;
  RecordingAdvertising adverts;
  std::vector<AnalyticsEvent> events;
  std::vector<std::string> warnings;

  System reportedSystem = System::gnuLinux;
  DeviceKind reportedDevice = DeviceKind::other;
  bool gamepadSupport = true;
  bool fullscreen = false;
  std::uint64_t seed = 1;
  // Stand in for the data folder's files of these names; nothing stands for a missing file.
  std::map<std::string, std::optional<std::string>, std::less<>> dataOverrides;

 private:
  std::string dataFolder_;
};

}  // namespace drel
