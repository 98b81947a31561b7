/*
 * Reads small files whole, and tells a file over the limit from one that is missing or unreadable.
 */
#include "runtime/files.h"

#include <fstream>

namespace drel {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > largestFile) return std::nullopt;

  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that has shrunk since its size was taken fails here, rather than giving content padded
  // with zeros.
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool tooLargeToRead(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size > largestFile;
}

}  // namespace drel
