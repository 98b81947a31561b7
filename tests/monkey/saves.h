#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace drel {

// The saves from which the monkey starts.
enum class Save {
  fresh,       // none: the game begins a new one
  everything,  // every stage, hero and mode open, heaps of gold and keys, heroes far on
  odd,         // values out of their range, fractions, signs, words, gaps and strangers
};

// The text of "Options.ini", or nothing for no file.
std::optional<std::string> saveFile(Save save);

const char* nameOf(Save save);
inline void PrintTo(Save save, std::ostream* out) { *out << nameOf(save); }

}  // namespace drel
