#include "runtime/disk/disk_save_area.h"

#include <utility>

#include "runtime/files.h"
#include "runtime/warning.h"

namespace drel {

DiskSaveArea::DiskSaveArea(std::filesystem::path folder, Writer writer)
    : folder_(std::move(folder)), writer_(std::move(writer)) {}

DiskSaveArea::~DiskSaveArea() {
  worker_.request();
  worker_.waitUntilIdle();
  const std::lock_guard lock(mutex_);
  for (const auto& file : waiting_) {
    printWarning("the game ends without its last save: " + (folder_ / file.first).string() +
                 " keeps what it held before");
  }
}

bool DiskSaveArea::exists(std::string_view name) {
  worker_.waitUntilIdle();
  std::error_code error;
  // A file that cannot even be asked about may well be there, and must not be taken for missing.
  return std::filesystem::symlink_status(folder_ / name, error).type() !=
         std::filesystem::file_type::not_found;
}

std::optional<std::string> DiskSaveArea::read(std::string_view name) {
  worker_.waitUntilIdle();
  return readFile(folder_ / name);
}

bool DiskSaveArea::tooLarge(std::string_view name) {
  worker_.waitUntilIdle();
  return tooLargeToRead(folder_ / name);
}

void DiskSaveArea::write(std::string_view name, std::string content) {
  {
    const std::lock_guard lock(mutex_);
    waiting_[std::string(name)] = std::move(content);
  }
  worker_.request();
}

std::optional<std::string> DiskSaveArea::setAside(std::string_view name) {
  constexpr int mostKept = 1000;
  for (int number = 1; number <= mostKept; ++number) {
    std::string newName = std::string(name) + ".damaged-" + std::to_string(number);
    if (exists(newName)) continue;
    std::error_code error;
    std::filesystem::rename(folder_ / name, folder_ / newName, error);
    if (error) break;
    return newName;
  }
  return std::nullopt;
}

void DiskSaveArea::writeWaitingFiles() {
  std::unique_lock lock(mutex_);
  Files files = std::exchange(waiting_, {});
  lock.unlock();

  std::erase_if(files, [this](const auto& file) {
    const std::filesystem::path path = folder_ / file.first;
    const std::error_code error = writer_(path, file.second);
    // Every coin is a save, so a fault that lasts is told only when it begins.
    if (std::exchange(lastError_, error) != error && error) {
      printWarning("cannot save " + path.string() + ": " + error.message());
    }
    return !error;
  });

  lock.lock();
  waiting_.merge(files);  // what failed, unless something newer has come in
}

}  // namespace drel
