#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "runtime/platform.h"
#include "runtime/sdl/handles.h"

namespace drel {

// Plays through the system's sound device, or stays silent if there is none. A recording is loaded
// on first use; one that cannot be is told of once.
class SdlAudio final : public Audio {
 public:
  static constexpr int channelCount = 24;

  explicit SdlAudio(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  void playSound(const Sound& sound, int priority, double gain) override;
  void stopAllSounds() override;
  void playMusic(const Music& music, double gain) override;
  void stopMusic() override;

 private:
  class Device {
   public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();
    explicit operator bool() const { return open_; }

   private:
    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_;
  };

  // What a channel plays. The least has the weakest claim to go on.
  struct Claim {
    int priority = 0;
    std::uint64_t started = 0;

    auto operator<=>(const Claim&) const = default;
  };

  std::optional<int> channelFor(int priority) const;

  std::filesystem::path dataFolder_;
  Device device_;
  std::unordered_map<const Sound*, Handle<Mix_Chunk, Mix_FreeChunk>> sounds_;
  std::unordered_map<const Music*, Handle<Mix_Music, Mix_FreeMusic>> tracks_;
  std::array<Claim, channelCount> claims_;
  std::uint64_t soundsStarted_ = 0;
};

}  // namespace drel
