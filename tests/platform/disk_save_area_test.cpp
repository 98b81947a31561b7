/*
 * Tests how saves reach a real folder, from the replacing of one file up to a whole game. The
 * first tests call replaceFile directly, which reports failure by a result that counts as true.
 * The next ones drive a DiskSaveArea, which writes in the background and finishes what waits when
 * it is destroyed; that is why many checks come after the scope that holds it. The last runs a
 * game on a headless platform with such an area.
 */
#include "runtime/disk/disk_save_area.h"

#include <gtest/gtest.h>

#include <future>

#include "framework/game_controller.h"
#include "runtime/files.h"
#include "runtime/headless/headless_platform.h"
#include "runtime/ini.h"
#include "tools/driver/driver.h"
#include "tools/driver/temp_folder.h"

namespace drel {
namespace {

using namespace std::string_literals;

// Counts from one character past each hit, so overlapping matches count too.
int timesTold(const std::string& told, std::string_view what) {
  int times = 0;
  for (auto at = told.find(what); at != std::string::npos; at = told.find(what, at + 1)) ++times;
  return times;
}

TEST(ReplaceFile, GivesTheFileItsNewContentAndLeavesNothingBesideIt) {
  TempFolder folder;
  const auto file = folder / "drel" / "Options.ini";
  EXPECT_FALSE(replaceFile(file, "first"));
  EXPECT_FALSE(replaceFile(file, "second"));
  EXPECT_EQ(readFile(file), "second");
  // The listing also proves that no Options.ini.new stays behind after a success.
  EXPECT_EQ(folder.names("drel"), std::vector<std::string>{"Options.ini"});
}

TEST(ReplaceFile, AWriteThatFailsLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    void (*obstruct)(const TempFolder&);
    std::vector<std::string> left;
    bool needsFullDevice = false;
  };
  const Case cases[] = {
      {"a full disk",
       [](const TempFolder& folder) {
         // Writing through this link fails for want of space, though the file itself opens. The
         // link must be gone afterwards, as the list below says.
         std::filesystem::create_symlink("/dev/full", folder / "Options.ini.new");
       },
       {"Options.ini"},
       true},
      {"a folder where the copy goes",
       [](const TempFolder& folder) {
         // With something inside it the folder cannot be removed as an empty one could, so it
         // still stands after the failure.
         std::filesystem::create_directories(folder / "Options.ini.new" / "kept");
       },
       {"Options.ini", "Options.ini.new"}},
  };
  for (const auto& [what, obstruct, left, needsFullDevice] : cases) {
    SCOPED_TRACE(what);
    // Not every system has this device; there the case is passed over.
    if (needsFullDevice && !std::filesystem::exists("/dev/full")) continue;
    TempFolder folder;
    folder.write("Options.ini", "old");
    obstruct(folder);
    EXPECT_TRUE(replaceFile(folder / "Options.ini", "new"));
    EXPECT_EQ(readFile(folder / "Options.ini"), "old");
    EXPECT_EQ(folder.names(), left);
  }
}

TEST(ReplaceFile, AFileInTheWayOfTheFolderIsLeftAlone) {
  TempFolder folder;
  folder.write("drel", "not a folder");
  EXPECT_TRUE(replaceFile(folder / "drel" / "Options.ini", "new"));
  EXPECT_EQ(readFile(folder / "drel"), "not a folder");
}

TEST(DiskSaveArea, WritesBehindTheGamesBackAndOnlyTheLatestOfWhatWaits) {
  TempFolder folder;
  std::mutex mutex;
  std::vector<std::string> written;
  std::promise<void> firstBegun;
  std::promise<void> diskFree;
  // Runs on the area's own thread, hence the lock around the list. The future is shared because
  // each write waits on it: the first until the disk is freed, later ones not at all.
  const auto slowDisk = [&, free = diskFree.get_future().share()](const std::filesystem::path& file,
                                                                  std::string_view content) {
    {
      const std::lock_guard lock(mutex);
      written.emplace_back(content);
      // Only the first write may do this, as a promise that is set twice throws.
      if (written.size() == 1) firstBegun.set_value();
    }
    free.wait();
    return replaceFile(file, content);
  };
  {
    DiskSaveArea area(folder.path(), slowDisk);
    area.write("Options.ini", "1");
    // Without this wait "2" could replace "1" before the disk had taken it up, and the list would
    // differ from run to run.
    firstBegun.get_future().wait();
    // The disk is stuck on the first write, and these return all the same.
    area.write("Options.ini", "2");
    area.write("Options.ini", "3");
    // Must come before the area goes out of scope, since its end waits for the stuck write.
    diskFree.set_value();
  }
  EXPECT_EQ(written, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(readFile(folder / "Options.ini"), "3");
}

TEST(DiskSaveArea, AFailedWriteIsToldOnceAndTriedAgainUpToTheEnd) {
  TempFolder folder;
  folder.write("Options.ini", "old");
  const auto obstacle = folder / "Options.ini.new";
  std::filesystem::create_directories(obstacle / "kept");

  testing::internal::CaptureStderr();
  {
    DiskSaveArea area(folder.path());
    for (const char* content : {"1", "2"}) {
      area.write("Options.ini", content);
      // A read gives what the disk holds, not the content that still waits.
      EXPECT_EQ(area.read("Options.ini"), "old");
    }
    // The way is cleared while the area still lives, so its last try, as it is destroyed, can
    // bring "2" to the disk.
    std::filesystem::remove_all(obstacle);
  }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(timesTold(told, "cannot save " + (folder / "Options.ini").string()), 1) << told;
  EXPECT_EQ(timesTold(told, "without its last save"), 0) << told;
  EXPECT_EQ(readFile(folder / "Options.ini"), "2");
}

TEST(DiskSaveArea, TellsWhenTheGameEndsWithASaveUnwritten) {
  TempFolder folder;
  folder.write("Options.ini", "old");
  std::filesystem::create_directories(folder / "Options.ini.new" / "kept");

  testing::internal::CaptureStderr();
  // The area is a temporary that dies at the end of this statement, so its last try and its
  // complaint both fall within the capture.
  DiskSaveArea(folder.path()).write("Options.ini", "new");
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(told.find("without its last save") != std::string::npos) << told;
  EXPECT_EQ(readFile(folder / "Options.ini"), "old");
}

TEST(DiskSaveArea, SetsAFileAsideUnderANameNotYetTaken) {
  TempFolder folder;
  folder.write("Options.ini", "mine");
  folder.write("Options.ini.damaged-1", "older");
  DiskSaveArea area(folder.path());

  EXPECT_EQ(area.setAside("Options.ini"), "Options.ini.damaged-2");
  EXPECT_FALSE(area.exists("Options.ini"));
  EXPECT_EQ(area.read("Options.ini.damaged-1"), "older");
  EXPECT_EQ(area.read("Options.ini.damaged-2"), "mine");
  // The file was moved, not copied, so a second call finds nothing to set aside.
  EXPECT_EQ(area.setAside("Options.ini"), std::nullopt);
}

// A headless machine whose save area is a folder on disk.
class DiskPlatform final : public HeadlessPlatform {
 public:
  explicit DiskPlatform(const std::filesystem::path& folder)
      : HeadlessPlatform(textsFolder()), area(folder) {}
  // Sends the game's saves to the folder, while the rest of the machine stays headless.
  SaveArea& saveArea() override { return area; }

  DiskSaveArea area;
};

TEST(DiskSaveArea, AGameKeepsADamagedFileAsideAndItsLastSaveReachesTheDisk) {
  // The s suffix keeps the zero bytes; as a plain C string the text would end at the first of
  // them.
  const std::string damaged = "\177ELF\0\0\0[GAME]\nHeroCoins=5000\n"s;
  TempFolder folder;
  folder.write("Options.ini", damaged);
  {
    DiskPlatform platform(folder.path());
    // Declared after the platform, so the game closes first and the area then writes out its last
    // save.
    Driver player(platform);
    player.waitFor<_mgc>();
    player.game.coins = 77;
    // The game ends before another tick could write this.
    player.game.saveGame();
    ASSERT_EQ(platform.warnings.size(), 1);
    EXPECT_TRUE(platform.warnings[0].find("Options.ini.damaged-1") != std::string::npos)
        << platform.warnings[0];
  }
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"Options.ini", "Options.ini.damaged-1"}));
  EXPECT_EQ(readFile(folder / "Options.ini.damaged-1"), damaged);
  const auto saved = Ini::parse(readFile(folder / "Options.ini").value_or(""));
  ASSERT_TRUE(saved);
  // The gold is the game's 77, not the 5000 that can still be read in the damaged file.
  EXPECT_EQ(saved->number("GAME", "HeroCoins"), 77);
  EXPECT_EQ(saved->number("GAME", "HeroSpeed"), 7);
}

}  // namespace
}  // namespace drel
