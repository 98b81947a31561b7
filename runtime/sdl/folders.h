#pragma once

#include <filesystem>
#include <optional>

namespace drel {

// The folder of pictures, sounds and texts: "data" beside the program or, once that is installed,
// "../share/<name>". Throws if neither is there.
std::filesystem::path findDataFolder(const char* name);

// The player's own folder for the program, made if need be. Says why if there can be none.
std::optional<std::filesystem::path> findSaveFolder(const char* name);

}  // namespace drel
