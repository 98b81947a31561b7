/*
 * Starts the game on a prepared save file, or on none, and checks what it loads and what it writes
 * back. `saveFile` builds files from the table `saveKeys()`, in which a key has one value for a
 * first start, `fresh`, and one for a file that lacks it, `absent`. SavedGame puts the file on the
 * disk and runs the start-up; then `loaded` reads the maps in memory and `saved` the file. The two
 * may differ until a save and a tick bring them together, and several tests look at that
 * difference.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "framework/game_controller.h"
#include "framework/records.h"
#include "stage/player.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// A save file as a first start writes it, less the keys `without`, with `extra` lines at its end.
std::string saveFile(std::string_view extra = "", const std::set<std::string>& without = {}) {
  std::string text;
  std::string section;
  for (const SaveKey& key : saveKeys()) {
    // A header is written where the section changes, which relies on the table keeping the keys of
    // a section together. It appears even if `without` drops all keys below it.
    if (key.section != section) text += "[" + (section = key.section) + "]\n";
    if (!without.contains(key.name)) text += key.name + "=" + std::to_string(key.fresh) + "\n";
  }
  return text + std::string(extra);
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  // Splits at any white space, so files are compared by their words and order, whatever their line
  // breaks and blank lines.
  return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// A game that finds this file, or none, at its start, run until the game controller is there to
// save.
class SavedGame : public TestGame {
 public:
  explicit SavedGame(std::optional<std::string> file = std::nullopt) {
    // Must happen before the first tick, because the game reads the file as it starts. No value
    // leaves the disk without a file, while an empty string is a file that holds no keys.
    if (file) platform.disk.files[SaveStore::fileName] = *file;
    waitFor<_mgc>();
  }

  // What the maps hold under that key's name.
  int loaded(std::string_view name) const {
    const auto& keys = saveKeys();
    // A key's place in the table is also its number as an Option or, from `Option::count` on, as a
    // Score. The Score numbers carry on from there, so nothing is subtracted. The name must be in
    // the table, or the place lies past its end.
    const auto at = std::ranges::find(keys, name, &SaveKey::name) - keys.begin();
    return at < static_cast<int>(Option::count) ? game.save.scp_readOption(static_cast<Option>(at))
                                                : game.save.scp_readScore(static_cast<Score>(at));
  }
  std::string file() { return platform.disk.files.at(SaveStore::fileName); }
  void save() {
    game.saveGame();
    tick();
  }
};

TEST(SaveStore, AFirstStartWritesEveryKeyWithItsFirstValueInTheFilesOrder) {
  constexpr std::string_view firstFile = R"(
    [DEBUG] Debug=1
    [GFX] Fullscreen=0
    [AUDIO] SFX=10 Music=10
    [GAME] Ads=1 Lang=0 Level=1 Keys=0 Gamemode=1 Gamecharacter=1
    Lockmode1=1 Lockmode2=0 Lockmode3=1 Lockhero=0 Lockninja=1 Lockmage=1
    LockTheme1=0 LockTheme2=1 LockTheme3=1 LockTheme4=1 LockTheme5=1 LockTheme6=1 Theme=1
    Lockstage1=0 Lockstage2=1 Lockstage3=1 Lockstage4=1
    Lockstage5=1 Lockstage6=1 Lockstage7=1 Lockstage8=1
    Lock_A_1=1 Lock_A_2=1 Lock_A_3=1 Lock_A_4=1 Lock_A_5=1
    Lock_A_6=1 Lock_A_7=1 Lock_A_8=1 Lock_A_9=1 Lock_A_10=1
    Prog_A_1=0 Prog_A_2=0 Prog_A_3=0 Prog_A_4=0 Prog_A_5=0
    Prog_A_6=0 Prog_A_7=0 Prog_A_8=0 Prog_A_9=0 Prog_A_10=0
    HeroLevel=0 HeroXP=0 HeroCoins=0 HeroPoints=0
    HeroWeapon=1 HeroBonus=0 HeroHealth=10 HeroSpeed=7 HeroLuck=1
    NinjaLevel=0 NinjaXP=0 NinjaCoins=0 NinjaPoints=0
    NinjaWeapon=1 NinjaBonus=1 NinjaHealth=10 NinjaSpeed=8 NinjaLuck=1
    MageLevel=0 MageXP=0 MageCoins=0 MagePoints=0
    MageWeapon=1 MageBonus=1 MageHealth=10 MageSpeed=6 MageLuck=2
    DragonLevel=0 DragonXP=0 DragonCoins=0 DragonPoints=0
    DragonWeapon=1 DragonBonus=1 DragonHealth=10 DragonSpeed=7 DragonLuck=2
    [SCORE] Stage_0=0 Stage_1=0 Stage_2=0 Stage_3=0 Stage_4=0
    Stage_5=0 Stage_6=0 Stage_7=0 Stage_8=0 Stage_9=0 LVL_=0 Score_=0
  )";
  SavedGame t;
  const std::vector<std::string> written = words(t.file());
  // The order of the words counts as well, so a key that moves within the file fails here.
  EXPECT_EQ(written, words(std::string(firstFile)));
  EXPECT_EQ(std::ranges::count_if(
                written, [](const auto& word) { return word.find('=') != std::string::npos; }),
            99);

  // The start-up chooses English in memory; the file learns it at the first save.
  EXPECT_EQ(t.loaded("Lang"), 1);
  EXPECT_EQ(t.saved("Lang"), 0);
  t.save();
  EXPECT_EQ(t.saved("Lang"), 1);
  EXPECT_TRUE(t.platform.warnings.empty());
}

TEST(SaveStore, AKeyMissingFromAnOldFileTakesItsOwnValueAndTheNextSaveWritesIt) {
  // For most of these the two defaults differ: a first start gives HeroSpeed 7, NinjaSpeed 8,
  // MageLuck 2 and Fullscreen 0, but an old file without them gives 6, 7, 1 and 1.
  SavedGame t(saveFile("", {"Fullscreen", "HeroSpeed", "NinjaSpeed", "MageLuck", "Prog_A_4"}));
  EXPECT_EQ(t.loaded("HeroSpeed"), 6);
  EXPECT_EQ(t.loaded("NinjaSpeed"), 7);
  EXPECT_EQ(t.loaded("MageLuck"), 1);
  EXPECT_TRUE(t.game.fullscreen);
  EXPECT_TRUE(t.platform.fullscreen);

  t.save();
  EXPECT_EQ(t.saved("HeroSpeed"), 6);
  EXPECT_EQ(t.saved("Fullscreen", "GFX"), 1);
  EXPECT_EQ(t.saved("Prog_A_4"), 0);
}

TEST(SaveStore, ReadsOddValuesAsTheGameCanRunWithThem) {
  struct Case {
    const char* section;
    const char* key;
    const char* text;
    int loaded;
  };
  // Out of range and unreadable are different cases: a HeroSpeed of "-3" becomes 1, the low end of
  // its range, while "inf" becomes 6, the value of an absent key. Level is special in that 9 goes
  // back to 1 and not to 8.
  const Case cases[] = {
      // What would crash or hang the game is brought into range.
      {"GAME", "HeroHealth", "1e9", 116},
      {"GAME", "HeroSpeed", "-3", 1},
      {"GAME", "Gamecharacter", "9", 4},
      {"GAME", "Level", "0", 1},
      // A stage beyond the eight is the first, where the game would play it anyway.
      {"GAME", "Level", "99", 1},
      {"GAME", "Level", "9", 1},
      {"GAME", "Level", "8.4", 8},
      {"GAME", "HeroBonus", "-1", 0},
      {"AUDIO", "SFX", "500", 10},
      {"AUDIO", "Music", "-2", 0},
      {"GAME", "HeroCoins", "5e9", Counter::most},
      {"GAME", "Keys", "-40", 0},
      // What is no finite number counts as absent.
      {"GAME", "Keys", "nan", 0},
      {"GAME", "HeroSpeed", "inf", 6},
      {"GAME", "NinjaSpeed", "fast", 7},
      {"GAME", "MageLuck", "", 1},
      {"GAME", "HeroSpeed", "0x10", 6},
      // Any decimal number is taken to the nearest whole one.
      {"GAME", "HeroXP", "2.6", 3},
      {"GAME", "Prog_A_3", "-0.4", 0},
      {"GAME", "Keys", "\"25\"", 25},
      {"GAME", "Keys", "+7", 7},
      // What the game already knows how to play stays.
      {"GAME", "HeroWeapon", "7", 7},
      {"GAME", "MageHealth", "11", 11},
      {"GAME", "Gamemode", "0", 0},
      {"SCORE", "LVL_", "12", 12},
      {"SCORE", "Score_", "25000", 25000},
  };
  for (const auto& [section, key, text, loaded] : cases) {
    SCOPED_TRACE(std::string(key) + "=" + text);
    // The file already has the key with its first value. The line at the end, under its section
    // opened a second time, is the one that counts.
    SavedGame t(saveFile(std::string("[") + section + "]\n" + key + "=" + text + "\n"));
    EXPECT_EQ(t.loaded(key), loaded);
    t.save();
    // The save writes the value as it was understood, so the odd text does not outlive it.
    EXPECT_EQ(t.saved(key, section), loaded);
  }
}

TEST(SaveStore, AStageStartsWhateverTheFileClaims) {
  SavedGame t(
      saveFile("[AUDIO]\nSFX=500\n[GAME]\nGamemode=2\nGamecharacter=9\nHeroHealth=1e9\nHeroSpeed="
               "-3\nLevel=99\n"));
  t.enter(Room::rm_game_hd);
  t.wait(2_s);
  // The 9 is brought down to 4, the dragon, and quest mode, 2, then replaces the dragon with the
  // first hero.
  EXPECT_EQ(t.game.gamecharacter, Hero::hero);
  EXPECT_EQ(t.the<p_player>().maxhealth, 116);
  EXPECT_GT(t.the<p_player>().sp, 0);
  // An SFX of 500 taken as it stands would mean a gain of 50; limited to 10 it gives 1.
  for (const auto& played : t.platform.speaker.played) EXPECT_LE(played.gain, 1.0);
  // The stage that is played is the one that is told and heard.
  EXPECT_EQ(t.game.level, 1);
  EXPECT_EQ(t.platform.speaker.music, &mus_stage_1);
  EXPECT_EQ(t.logged("Load Quest"),
            (AnalyticsEvent::Values{{"Level", 1}, {"Character", static_cast<int>(Hero::hero)}}));
}

TEST(SaveStore, AFileWithNoKeysLacksEveryKeyAndIsNoDamage) {
  const struct {
    std::string_view text;
    // After the first save: the sections that the file had keep their places, the others follow.
    std::vector<std::string> sections;
  } files[] = {
      {"", {"[GFX]", "[AUDIO]", "[SCORE]", "[GAME]"}},
      {" \n\r\n\t\n", {"[GFX]", "[AUDIO]", "[SCORE]", "[GAME]"}},
      {"[GFX]\n[GAME]\n", {"[GFX]", "[GAME]", "[AUDIO]", "[SCORE]"}},
  };
  for (const auto& [text, sectionsSaved] : files) {
    SCOPED_TRACE(testing::PrintToString(text));
    // The braces matter: with parentheses this line would declare a function named `t`.
    SavedGame t{std::string(text)};
    EXPECT_TRUE(t.platform.warnings.empty());
    EXPECT_FALSE(t.platform.disk.files.contains("Options.ini.damaged"));
    // Starting up only reads such a file; it stays as it was until the first save.
    EXPECT_EQ(t.file(), text);
    for (const SaveKey& key : saveKeys()) {
      // The start-up chooses English in memory.
      EXPECT_EQ(t.loaded(key.name), key.name == "Lang" ? 1 : key.absent) << key.name;
    }
    EXPECT_TRUE(t.platform.fullscreen);

    // The first save writes every key but the debug switch, each section as a whole.
    t.save();
    const std::vector<std::string> written = words(t.file());
    std::vector<std::string> sections;
    std::ranges::copy_if(written, std::back_inserter(sections),
                         [](const std::string& word) { return word.front() == '['; });
    EXPECT_EQ(sections, sectionsSaved);
    // Four section headers and 98 keys, one fewer than a first start writes because `Debug` is
    // left out.
    EXPECT_EQ(std::ssize(written), 4 + 98);
    EXPECT_EQ(t.saved("HeroSpeed"), 6);
    EXPECT_EQ(t.saved("Fullscreen", "GFX"), 1);
    EXPECT_EQ(t.saved("Debug", "DEBUG"), std::nullopt);
  }
}

TEST(SaveStore, ADamagedFileIsKeptUnderAnotherNameAndANewGameBegins) {
  using namespace std::string_literals;
  const struct {
    // Held as a string with its length, since the first content has a zero byte in it and would
    // end there as a plain literal.
    std::string content;
    std::string_view told;  // why it was set aside
  } damaged[] = {
      {"\177ELF\0\1[GAME]\nKeys=5\n"s, "Options.ini cannot be read;"},
      {"these are not the keys you are looking for\n", "Options.ini cannot be read;"},
      {"[GAME]\nKeys=" + std::string(2 << 20, '9') + "\n",
       "Options.ini is too large to be a save (over 1 MB);"},
  };
  for (const auto& [content, told] : damaged) {
    // Cut short because one of the contents is over two million characters long.
    SCOPED_TRACE(content.substr(0, 40));
    SavedGame t(content);
    EXPECT_EQ(t.platform.disk.files.at("Options.ini.damaged"), content);
    // After damage the game begins as on a first start, with the `fresh` values and the `Debug`
    // key.
    EXPECT_EQ(words(t.file()), words(saveFile()));
    ASSERT_EQ(t.platform.warnings.size(), 1);
    const std::string& warning = t.platform.warnings[0];
    EXPECT_TRUE(warning.starts_with(told)) << warning;
    EXPECT_TRUE(warning.find("it is kept as Options.ini.damaged") != std::string::npos) << warning;
  }
}

TEST(SaveStore, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
  const std::string damaged(4, '\0');
  // SavedGame would not do here: its constructor already runs the start-up, and the disk must
  // refuse the move before that.
  TestGame t;
  t.platform.disk.files[SaveStore::fileName] = damaged;
  t.platform.disk.canSetAside = false;
  t.enter(Room::rm_town_hd);
  t.game.coins = 30;
  t.game.saveGame();
  t.tick();

  EXPECT_EQ(t.platform.disk.files.at(SaveStore::fileName), damaged);
  // Neither the start-up nor the requested save may write, as the damaged file is still the only
  // copy.
  EXPECT_EQ(t.platform.disk.writes, 0);
  ASSERT_EQ(t.platform.warnings.size(), 1);
  EXPECT_TRUE(t.platform.warnings[0].find("will not be saved") != std::string::npos)
      << t.platform.warnings[0];
}

TEST(SaveStore, AllTheSavesOfOneTickAreOneWrite) {
  SavedGame t;
  const int before = t.platform.disk.writes;
  // Two kinds of save are asked for, four requests in all, and they share the write of the next
  // tick.
  for (int coin = 0; coin < 3; ++coin) t.game.save.saveAch();
  t.game.saveGame();
  t.tick();
  EXPECT_EQ(t.platform.disk.writes, before + 1);
  t.tick();
  // The request is used up by its write, so an idle tick writes nothing.
  EXPECT_EQ(t.platform.disk.writes, before + 1);
}

TEST(SaveStore, ASaveStoresTheLiveValuesOfTheCurrentHeroAndTheSettings) {
  // The added lines bring a switched-off `Debug`, a NinjaLuck unlike the first value, and a key
  // that the table does not have. All three must come through the save unchanged.
  SavedGame t(saveFile("[DEBUG]\nDebug=0\n[GAME]\nNinjaLuck=3\nFavouriteColour=4\n"));
  t.game.chooseHero(Hero::ninja);
  t.game.coins = 10;
  t.game.lvl = 2;
  t.game.xp = 2500;
  t.game.points = 30;
  // Luck is not among the live values that a save stores: the file keeps its 3.
  t.game.luck = 5;
  t.game.keys = 4;
  t.game.level = 5;
  t.game.gamemode = Mode::quest;
  t.game.music = 3;
  t.game.fx = 0;
  t.game.fullscreen = true;
  t.save();

  const std::pair<const char*, int> game[] = {
      {"NinjaCoins", 10}, {"NinjaLevel", 2},    {"NinjaXP", 2500}, {"NinjaPoints", 30},
      {"NinjaLuck", 3},   {"HeroCoins", 0},     {"Keys", 4},       {"Level", 5},
      {"Gamemode", 2},    {"Gamecharacter", 2}, {"Lang", 1},       {"FavouriteColour", 4}};
  for (const auto& [key, value] : game) EXPECT_EQ(t.saved(key), value) << key;
  EXPECT_EQ(t.saved("Music", "AUDIO"), 3);
  EXPECT_EQ(t.saved("SFX", "AUDIO"), 0);
  EXPECT_EQ(t.saved("Fullscreen", "GFX"), 1);
  EXPECT_EQ(t.saved("Debug", "DEBUG"), 0);

  // With no hero of that number the save writes everything but a hero's block.
  t.game.gamecharacter = static_cast<Hero>(0);
  t.game.coins = 99;
  t.game.keys = 6;
  t.save();
  EXPECT_EQ(t.saved("Keys"), 6);
  EXPECT_EQ(t.saved("Gamecharacter"), 0);
  EXPECT_EQ(t.saved("NinjaCoins"), 10);
  // No key holds 99 otherwise, so finding it would show that the live gold had gone into some
  // hero's block. The two keys passed over were checked just above.
  for (const SaveKey& key : saveKeys()) {
    if (key.section == "GAME" && key.name != "Keys" && key.name != "Gamecharacter") {
      EXPECT_NE(t.saved(key.name), 99) << key.name;
    }
  }
}

TEST(SaveStore, ARecordCheckRecreatesADeletedFileFromTheLastSave) {
  SavedGame t;
  t.enter(Room::rm_town_hd);
  t.game.coins = 50;
  t.save();
  // Never saved, so the maps in memory still hold the 50.
  t.game.coins = 80;
  // Takes away the file while the game runs; what can be written now must come from memory.
  t.platform.disk.files.erase(SaveStore::fileName);

  t.the<_achController>().report(Deed::gold, 30);
  t.tick();
  // The report writes the maps as the last save left them, with the record's new progress, and
  // does not collect the live 80.
  EXPECT_EQ(t.saved("HeroCoins"), 50);
  EXPECT_EQ(t.saved("Prog_A_3"), 30);
  EXPECT_EQ(t.saved("Debug", "DEBUG"), 1);
  // The whole file is back and not just the records, with as many words as after a first start.
  EXPECT_EQ(words(t.file()).size(), words(saveFile()).size());
}

}  // namespace
}  // namespace drel
