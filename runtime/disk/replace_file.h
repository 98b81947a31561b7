#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace drel {

// Gives the file a new content by way of a synced copy beside it, so that a crash, a power cut or a
// full disk leaves either the old file or the new one. Returns what went wrong, if anything did.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace drel
