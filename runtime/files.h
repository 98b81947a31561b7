#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace drel {

// The whole of a small file. Nothing if it is missing, unreadable or larger than any of the game's
// text files has reason to be.
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace drel
