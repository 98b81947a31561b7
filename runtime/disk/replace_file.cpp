/*
 * Writes the content to a draft, syncs it and renames it over the file. When the write or the
 * rename fails, the draft is removed and the old file stays.
 */
#include "runtime/disk/replace_file.h"

#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runtime/handle.h"

namespace drel {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAndSync(const std::filesystem::path& path, std::string_view content) {
  const Handle<std::FILE, std::fclose> file(std::fopen(path.c_str(), "wb"));
  // fflush() hands the C library's buffer to the system; only then can fsync() put it on the disk.
  const bool written =
      file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
      std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? std::error_code{} : lastError();
}

}  // namespace

std::error_code replaceFile(const std::filesystem::path& file, std::string_view content) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return error;
  // Stays open until the return: it carries the lock, and it is what gets synced after the rename.
  const Handle<DIR, closedir> folder(opendir(file.parent_path().c_str()));
  if (!folder) return lastError();
  // A second copy of the game must not write into the same draft.
  flock(dirfd(folder.get()), LOCK_EX);

  const std::filesystem::path draft = file.string() + ".new";
  error = writeAndSync(draft, content);
  if (!error) std::filesystem::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
  } else {
    // The rename changes the folder, so the folder needs a sync of its own for it to outlast a
    // power cut.
    fsync(dirfd(folder.get()));
  }
  return error;
}

}  // namespace drel
