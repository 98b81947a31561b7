#include "runtime/sdl/sdl_platform.h"

#include <random>
#include <utility>

#include "runtime/disk/disk_save_area.h"
#include "runtime/files.h"
#include "runtime/sdl/images.h"

namespace drel {
namespace {

class NoSaveArea final : public SaveArea {
  bool exists(std::string_view /*name*/) override { return false; }
  std::optional<std::string> read(std::string_view /*name*/) override { return std::nullopt; }
  bool tooLarge(std::string_view /*name*/) override { return false; }
  void write(std::string_view /*name*/, std::string /*content*/) override {}
  std::optional<std::string> setAside(std::string_view /*name*/) override { return std::nullopt; }
};

}  // namespace

SdlPlatform::SdlPlatform(const Setup& setup) : dataFolder_(setup.dataFolder), window_(setup.title) {
  // The window does without its icon, but the player is told of the missing file as of any other.
  const std::filesystem::path iconFile = dataFolder_ / setup.icon.file;
  Bitmap icon = loadPng(iconFile);
  if (icon.empty()) printWarning("cannot load the picture " + iconFile.string());
  window_.setIcon(std::move(icon));
  // Each branch must set saveArea_, because saveArea() dereferences it unchecked. The log may stay
  // empty, because logEvent() tests it first.
  if (setup.saveFolder) {
    saveArea_ = std::make_unique<DiskSaveArea>(*setup.saveFolder);
    analytics_.emplace(*setup.saveFolder / "analytics.jsonl");
  } else {
    saveArea_ = std::make_unique<NoSaveArea>();
  }
}

System SdlPlatform::system() const {
  constexpr std::pair<std::string_view, System> systems[]{
      {"Linux", System::gnuLinux}, {"Windows", System::windows}, {"WinRT", System::windows8},
      {"Mac OS X", System::macOs}, {"iOS", System::iOs},         {"Android", System::android}};
  for (const auto& [name, system] : systems) {
    // The name is a string_view, so this compares the text and not the pointers. A name outside
    // the table ends as unknown.
    if (name == SDL_GetPlatform()) return system;
  }
  return System::unknown;
}

std::uint64_t SdlPlatform::randomSeed() { return std::random_device{}(); }

std::optional<std::string> SdlPlatform::readData(std::string_view name) {
  return readFile(dataFolder_ / name);
}

void SdlPlatform::logEvent(const AnalyticsEvent& event) {
  if (analytics_) analytics_->record(event);
}

}  // namespace drel
