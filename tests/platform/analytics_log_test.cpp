/*
 * Records events in a temporary folder and reads the file back as one JSON object a line. One test
 * checks that awkward names and values survive the trip, the other that a size limit holds when a
 * second log carries on in the file of the first.
 */
#include "runtime/disk/analytics_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/files.h"
#include "tools/driver/temp_folder.h"

namespace drel {
namespace {

// A missing file gives no entries. A line that is not whole JSON makes the parser throw and so
// fails the test.
std::vector<nlohmann::json> entries(const std::filesystem::path& file) {
  std::istringstream lines(readFile(file).value_or(""));
  std::vector<nlohmann::json> found;
  for (std::string line; std::getline(lines, line);) found.push_back(nlohmann::json::parse(line));
  return found;
}

TEST(AnalyticsLog, WritesEachEventAsOneLineOfJsonWithItsTextEscaped) {
  const AnalyticsEvent events[] = {
      {"Merchant Buy HP", {{"Character", 1}, {"Gold", 250}}},
      {"say \"hi\" \\ back\nand\ttab \x01", {}},
      {"Set Language OS = \xE6\x97\xA5", {{"a \"key\"\n", -3}}},
      {"half a character \xE6\x97", {}},
  };
  // Only the last name changes: its two bytes begin a three-byte character that never ends, and a
  // single U+FFFD replaces them.
  const char* names[] = {"Merchant Buy HP", "say \"hi\" \\ back\nand\ttab \x01",
                         "Set Language OS = \xE6\x97\xA5", "half a character \xEF\xBF\xBD"};
  TempFolder folder;
  {
    AnalyticsLog log(folder / "analytics.jsonl");
    for (const AnalyticsEvent& event : events) log.record(event);
  }

  const std::vector<nlohmann::json> logged = entries(folder / "analytics.jsonl");
  ASSERT_EQ(logged.size(), std::size(events));
  for (std::size_t i = 0; i < logged.size(); ++i) {
    EXPECT_EQ(logged[i]["event"], names[i]);
    EXPECT_TRUE(logged[i]["time"].is_number_integer());
    EXPECT_EQ(logged[i].contains("values"), !events[i].values.empty());
    for (const auto& [key, value] : events[i].values) EXPECT_EQ(logged[i]["values"][key], value);
  }
}

TEST(AnalyticsLog, StaysWithinItsSizeByLettingTheOldestEventsGo) {
  constexpr std::size_t capacity = 2000;
  TempFolder folder;
  const auto file = folder / "analytics.jsonl";
  for (const int run : {1, 2}) {
    AnalyticsLog log(file, capacity);
    for (int n = 0; n < 300; ++n) log.record({"Event", {{"run", run}, {"n", n}}});
  }

  EXPECT_LE(std::filesystem::file_size(file), capacity);
  const std::vector<nlohmann::json> logged = entries(file);
  ASSERT_GE(logged.size(), 10);
  for (std::size_t i = 0; i < logged.size(); ++i) {
    EXPECT_EQ(logged[i]["values"]["run"], 2);
    // The survivors must be the newest, without a gap: if 40 are left, they run from n = 260 to n
    // = 299.
    EXPECT_EQ(logged[i]["values"]["n"], 300 - logged.size() + i);
  }
}

}  // namespace
}  // namespace drel
