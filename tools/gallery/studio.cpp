/*
 * Turns chosen frames into PNG files: shoot() sets a path when the name matches a prefix, and the
 * next endFrame() saves the window there and clears it, while frames ended with no path set are
 * skipped.
 */
#include "tools/gallery/studio.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "runtime/sdl/images.h"

namespace drel {

Studio::Studio(SdlWindow& window, const std::filesystem::path& dataFolder,
               std::filesystem::path album, std::vector<std::string> prefixes)
    : SdlVideo(window, dataFolder),
      window_(window),
      album_(std::move(album)),
      prefixes_(std::move(prefixes)) {
  // Every name starts with an empty prefix, whereas an empty list would match none.
  if (prefixes_.empty()) prefixes_.emplace_back();
  std::filesystem::create_directories(album_);
}

bool Studio::mayWant(const std::string& beginning) const {
  return std::ranges::any_of(prefixes_, [&](const std::string& prefix) {
    // Tested both ways, as a beginning may be shorter than the prefix: "sta" may still lead to
    // "stage2", and "stage21" already has it.
    return beginning.starts_with(prefix) || prefix.starts_with(beginning);
  });
}

void Studio::shoot(const std::string& name, const std::function<void()>& drawFrame) {
  const auto matches = [&](const std::string& prefix) { return name.starts_with(prefix); };
  if (std::ranges::any_of(prefixes_, matches)) shot_ = album_ / (name + ".png");
  drawFrame();
}

void Studio::endFrame() {
  if (!isWatched()) return;
  // Cleared before saving, so one shot() saves at most one frame, even if writing throws.
  const std::string file = std::exchange(shot_, {});
  if (!savePng(window_.capture(), file)) throw std::runtime_error("cannot write " + file);
  std::cout << file << std::endl;
  SdlVideo::endFrame();
}

}  // namespace drel
