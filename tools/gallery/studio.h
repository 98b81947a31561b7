#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/sdl/sdl_video.h"

namespace drel {

// The game's real renderer, drawing only the frames that become PNG files.
class Studio final : public SdlVideo {
 public:
  // With no `prefixes`, every shot is wanted.
  Studio(SdlWindow& window, const std::filesystem::path& dataFolder, std::filesystem::path album,
         std::vector<std::string> prefixes);

  // Whether any wanted shot could have a name that begins like this.
  bool mayWant(const std::string& beginning) const;
  // Saves the frame that `drawFrame` draws as "<name>.png", if that shot is wanted.
  void shoot(const std::string& name, const std::function<void()>& drawFrame);

  void endFrame() override;

 private:
  bool isWatched() const override { return !shot_.empty(); }

  SdlWindow& window_;
  std::filesystem::path album_;
  std::vector<std::string> prefixes_;
  std::filesystem::path shot_;
};

}  // namespace drel
