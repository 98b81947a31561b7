/*
 * Gathers the window, drawing, events, sound and storage behind the Platform interface, mostly by
 * passing calls on to the member concerned. The members depend on one another: the window starts
 * SDL's video and makes the renderer that drawing uses, and events read the same window.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "runtime/disk/analytics_log.h"
#include "runtime/platform.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_events.h"
#include "runtime/sdl/sdl_video.h"
#include "runtime/warning.h"

namespace drel {

// The real machine: a window on the desktop, the sound device, the player's hands and the disk.
class SdlPlatform final : public Platform {
 public:
  struct Setup {
    // The title and the icon are only borrowed, and are read only while the constructor runs.
    const char* title;
    const Sprite& icon;
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> saveFolder;  // without one nothing is kept
  };

  // Throws if there is no display.
  explicit SdlPlatform(const Setup& setup);

  Video& video() override { return video_; }
  Audio& audio() override { return audio_; }
  SaveArea& saveArea() override { return *saveArea_; }
  Advertising& advertising() override { return advertising_; }

  void pollEvents(Input& input) override { events_.poll(input); }
  bool supportsGamepads() const override { return events_.supportsGamepads(); }

  System system() const override;
  DeviceKind deviceKind() const override { return DeviceKind::other; }
  bool isFullscreen() const override { return window_.isFullscreen(); }
  void setFullscreen(bool fullscreen) override { window_.setFullscreen(fullscreen); }

  std::uint64_t randomSeed() override;
  std::optional<std::string> readData(std::string_view name) override;
  void logEvent(const AnalyticsEvent& event) override;
  void warn(std::string_view message) override { printWarning(message); }

 private:
  // The order of these members matters. The folder and the window come before the members built
  // from them, and destruction runs backwards, so the textures in video_ go before the renderer
  // that made them.
  std::filesystem::path dataFolder_;
  SdlWindow window_;
  SdlVideo video_{window_, dataFolder_};
  SdlEvents events_{window_};
  SdlAudio audio_{dataFolder_};
  Advertising advertising_;
  std::unique_ptr<SaveArea> saveArea_;
  // Empty without a save folder, and logEvent() then does nothing.
  std::optional<AnalyticsLog> analytics_;
};

}  // namespace drel
