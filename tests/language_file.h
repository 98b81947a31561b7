#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/driver.h"

namespace drel {

struct TextEntry {
  std::string key;
  std::string text;
};

// The entries of "<code>.ini" as they are written, with any repeats that the game's reader hides.
inline std::vector<TextEntry> readLanguageFile(std::string_view code) {
  std::ifstream file(textsFolder() + "/" + std::string(code) + ".ini");
  std::vector<TextEntry> entries;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with(';') || line == "[L]") continue;
    const auto sign = line.find('=');
    entries.push_back({line.substr(0, sign), sign == line.npos ? "" : line.substr(sign + 1)});
  }
  return entries;
}

}  // namespace drel
