#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

#include "runtime/disk/replace_file.h"
#include "runtime/disk/worker.h"
#include "runtime/platform.h"

namespace drel {

// The player's files in a folder on disk, written in the background. Of the writes that wait for a
// slow disk only the latest is made. One that fails is tried again with the next, and at the end.
class DiskSaveArea final : public SaveArea {
 public:
  using Writer = std::function<std::error_code(const std::filesystem::path&, std::string_view)>;

  explicit DiskSaveArea(std::filesystem::path folder, Writer writer = replaceFile);
  // Makes the waiting writes, and says so if any still fails.
  ~DiskSaveArea() override;

  bool exists(std::string_view name) override;
  std::optional<std::string> read(std::string_view name) override;
  bool tooLarge(std::string_view name) override;
  void write(std::string_view name, std::string content) override;
  std::optional<std::string> setAside(std::string_view name) override;

 private:
  using Files = std::map<std::string, std::string>;

  void writeWaitingFiles();

  std::filesystem::path folder_;
  Writer writer_;
  std::mutex mutex_;
  Files waiting_;
  std::error_code lastError_;
  Worker worker_{[this] { writeWaitingFiles(); }};
};

}  // namespace drel
