#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "runtime/sdl/typeface.h"
#include "runtime/video.h"

namespace drel {

// The typefaces of the data folder, each opened once however many names it goes by.
class FontLibrary {
 public:
  explicit FontLibrary(std::filesystem::path dataFolder);

  std::unique_ptr<Font> load(std::string_view file, double size);

 private:
  struct Engine {
    Engine() { TTF_Init(); }
    Engine(const Engine&) = delete;
    ~Engine() { TTF_Quit(); }
  };

  Engine engine_;
  std::filesystem::path dataFolder_;
  std::map<std::filesystem::path, Typeface> faces_;
  std::set<std::filesystem::path> missing_;
};

}  // namespace drel
