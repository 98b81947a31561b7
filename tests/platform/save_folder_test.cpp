/*
 * Points XDG_DATA_HOME at a temporary folder and checks that findSaveFolder leaves exactly one
 * folder there, drel, and returns its path.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "runtime/sdl/folders.h"
#include "tools/driver/temp_folder.h"

namespace drel {
namespace {

TEST(SaveFolder, IsTheGamesOwnFolderInThePlayersDataFolder) {
  TempFolder data;
  const char* before = getenv("XDG_DATA_HOME");
  // Copied, because the setenv below may change the text that getenv points to.
  const std::string kept = before ? before : "";
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  const auto folder = findSaveFolder("drel");
  if (before) {
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }

  ASSERT_TRUE(folder);
  EXPECT_EQ(std::filesystem::canonical(*folder), std::filesystem::canonical(data / "drel"));
  EXPECT_EQ(data.names(), std::vector<std::string>{"drel"});
}

}  // namespace
}  // namespace drel
