/*
 * Opens the .ttf files of the data folder on construction and builds fonts that fall back through
 * all the opened faces. The fonts keep pointers into `faces_`, so the library must outlive them.
 */
#include "runtime/sdl/font_library.h"

#include <algorithm>

#include "runtime/sdl/sdl_font.h"
#include "runtime/warning.h"

namespace drel {
namespace {

// Empty if there is no such file.
std::filesystem::path followLinks(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::canonical(file, error);
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder_, error)) {
    if (entry.path().extension() != ".ttf") continue;
    const std::filesystem::path file = followLinks(entry);
    // A second link to an open file finds its key taken and opens nothing. A face that tests false
    // is dropped.
    if (!faces_.try_emplace(file, file).first->second) faces_.erase(file);
  }
}

std::unique_ptr<Font> FontLibrary::load(std::string_view file, double size) {
  const std::filesystem::path wanted = followLinks(dataFolder_ / file);
  if (!faces_.contains(wanted) && missing_.emplace(file).second) {
    printWarning("cannot load the font " + (dataFolder_ / file).string());
  }
  std::vector<Typeface*> order;
  // With faces a, b, c and b wanted this gives b, a, c; if only b is East Asian, the sort then
  // makes it a, c, b.
  for (auto& [path, face] : faces_)
    order.insert(path == wanted ? order.begin() : order.end(), &face);
  // Digits and Latin names look the same in every language.
  std::ranges::stable_sort(order, {}, &Typeface::isEastAsian);
  return std::make_unique<SdlFont>(std::move(order), size);
}

}  // namespace drel
