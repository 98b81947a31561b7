/*
 * Plays sounds on a fixed set of mixer channels, and music apart from them. `playSound` loads the
 * recording, lets `channelFor` find a channel, notes the claim and starts it. Recordings are
 * cached by the address of their `Sound` or `Music`, so those objects must stay where they are.
 */
#include "runtime/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/warning.h"

namespace drel {
namespace {

constexpr int sampleRate = 44100;  // that of the recordings
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;  // less than a frame's worth
constexpr int forever = -1;
constexpr int everyChannel = -1;

int toVolume(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

Mix_Chunk* loadChunk(const char* file) { return Mix_LoadWAV(file); }

// Null if the recording cannot be loaded.
auto* loadOnce(auto& loaded, const auto& recording, const std::filesystem::path& folder,
               auto load) {
  // A failed load leaves a null entry behind, so later calls neither try the file nor warn again.
  const auto [entry, isNew] = loaded.try_emplace(&recording);
  if (isNew) {
    const std::filesystem::path file = folder / recording.file;
    entry->second.reset(load(file.c_str()));
    if (!entry->second) printWarning("cannot load the sound " + file.string());
  }
  return entry->second.get();
}

}  // namespace

// SDL converts for a device of another rate. Left to the mixer, that would click where music loops.
SdlAudio::Device::Device()
    : open_(audio_ && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr,
                                          /*allowed_changes=*/0) == 0) {
  if (open_) {
    Mix_AllocateChannels(channelCount);
  } else {
    printWarning(std::string("there is no sound device, so the game plays silent (") +
                 SDL_GetError() + ")");
  }
}

SdlAudio::Device::~Device() {
  // This body runs before `audio_` is destroyed, so the mixer closes while SDL's audio still runs.
  // The recordings, declared after `device_`, are freed earlier still.
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

void SdlAudio::playSound(const Sound& sound, int priority, double gain) {
  if (!device_) return;
  Mix_Chunk* chunk = loadOnce(sounds_, sound, dataFolder_, loadChunk);
  const std::optional<int> channel = channelFor(priority);
  if (!chunk || !channel) return;
  // The running number makes the older of two sounds with equal priority the weaker one.
  claims_.at(*channel) = {priority, ++soundsStarted_};
  Mix_Volume(*channel, toVolume(gain));
  Mix_PlayChannel(*channel, chunk, 0);
}

std::optional<int> SdlAudio::channelFor(int priority) const {
  for (int channel = 0; channel < channelCount; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  // Reached only when every channel is busy, so no claim is stale. Among (2, 7), (1, 9) and (1, 4)
  // the last is weakest: a new sound of priority 1 replaces it, one of priority 0 is refused.
  const auto weakest = std::ranges::min_element(claims_);
  if (weakest->priority > priority) return std::nullopt;
  return static_cast<int>(weakest - claims_.begin());
}

void SdlAudio::stopAllSounds() {
  if (device_) Mix_HaltChannel(everyChannel);
}

void SdlAudio::playMusic(const Music& music, double gain) {
  if (!device_) return;
  // Stopping first means that a track which cannot be loaded leaves silence, not the old music.
  stopMusic();
  Mix_VolumeMusic(toVolume(gain));
  if (Mix_Music* track = loadOnce(tracks_, music, dataFolder_, Mix_LoadMUS)) {
    Mix_PlayMusic(track, forever);
  }
}

void SdlAudio::stopMusic() {
  if (device_) Mix_HaltMusic();
}

}  // namespace drel
