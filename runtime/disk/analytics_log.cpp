#include "runtime/disk/analytics_log.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/disk/replace_file.h"
#include "runtime/files.h"

namespace drel {
namespace {

// As many whole lines from the end as fit in `size` bytes.
std::string_view lastLines(std::string_view lines, std::size_t size) {
  if (lines.size() <= size) return lines;
  const std::size_t cut = lines.find('\n', lines.size() - size - 1);
  return cut == std::string_view::npos ? std::string_view{} : lines.substr(cut + 1);
}

}  // namespace

void AnalyticsLog::record(const AnalyticsEvent& event) {
  nlohmann::ordered_json entry{{"time", std::time(nullptr)}, {"event", event.name}};
  for (const auto& [key, value] : event.values) entry["values"][key] = value;
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  {
    const std::lock_guard lock(mutex_);
    waiting_ += line + '\n';
  }
  worker_.request();
}

// Events that cannot be written are dropped in silence: the player loses nothing by it.
void AnalyticsLog::writeWaitingLines() {
  std::unique_lock lock(mutex_);
  const std::string lines = std::exchange(waiting_, {});
  lock.unlock();

  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file_, missing);
  if ((missing ? 0 : size) + lines.size() <= capacity_) {
    std::ofstream(file_, std::ios::app | std::ios::binary) << lines;
  } else {
    replaceFile(file_, lastLines(readFile(file_).value_or("") + lines, capacity_ / 2));
  }
}

}  // namespace drel
