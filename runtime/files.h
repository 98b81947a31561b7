#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace drel {

// The most that `readFile` reads: far more than any of the game's text files has reason to hold.
constexpr std::uintmax_t largestFile = 1 << 20;

// The whole of a small file. Nothing if it is missing, unreadable or larger than `largestFile`.
std::optional<std::string> readFile(const std::filesystem::path& path);
// Whether the file is there, and too large for `readFile`.
bool tooLargeToRead(const std::filesystem::path& path);

}  // namespace drel
