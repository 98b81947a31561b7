/*
 * Checks which text Ini::parse accepts, how number() reads a value, and that a changed file
 * survives being written and parsed again. Both parse() and number() answer with an optional, so
 * refused text and an absent number stay distinct from an empty file or a 0.
 */
#include "runtime/ini.h"

#include <gtest/gtest.h>

#include <string>

namespace drel {
namespace {

TEST(Ini, TakesOnlyTextOfKeysAndSectionsForAnIniFile) {
  // One readable key is enough, even beside a broken header. With no keys there must be a section,
  // and nothing else but blank lines and notes. A NUL byte rules the text out even when a key
  // precedes it, hence the explicit lengths, which keep the bytes after the first NUL in the
  // string.
  const struct {
    const char* what;
    std::string text;
    bool isIni;
  } cases[] = {
      {"empty", "", false},
      {"only comments", "; a note\n# another\n", false},
      {"sections with no keys", "[GFX]\n[GAME]\n", true},
      {"sections with no keys, a note and Windows lines", "; mine\r\n [GFX] \r\n\r\n[GAME]", true},
      {"no keys, and a line of something else", "[GAME]\nKeys\n", false},
      {"no keys, and a broken section header", "[GFX]\n[GAME\n", false},
      {"prose with no keys", "[Chapter one]\nIt was a dark and stormy night.\n", false},
      {"binary", std::string("[GAME]\nKeys=5\n\0\1\2", 17), false},
      {"wide characters",
       std::string("[\0G\0]\0\n\0K\0=\0"
                   "5\0",
                   14),
       false},
      {"a key", "[GAME]\nKeys=5\n", true},
      {"a key outside any section", "Keys=5\n", true},
      {"Windows lines and a byte-order mark", "\xEF\xBB\xBF[GAME]\r\nKeys=5\r\n", true},
      {"a broken section header", "[GAME\nKeys=5\n[AUDIO]\nMusic=3\n", true},
      {"a very long line", "[GAME]\nKeys=" + std::string(100000, '9') + "\n", true},
  };
  for (const auto& [what, text, isIni] : cases) {
    EXPECT_EQ(Ini::parse(text).has_value(), isIni) << what;
  }
}

TEST(Ini, ReadsFiniteDecimalNumbersAndCountsAnythingElseAsAbsent) {
  // Dereferencing the result is sound only because the "Keys=" line makes the text count as an ini
  // file, whatever the value.
  const auto numberIn = [](const std::string& value) {
    return Ini::parse("[GAME]\nKeys=" + value + "\n")->number("GAME", "Keys");
  };
  // The whole value has to be a number once outer spaces and a pair of quotes are dropped, so "5
  // coins" is not 5. One sign is allowed, and a value too large for a double, such as 1e999, is
  // absent rather than infinite.
  const struct {
    std::string value;
    std::optional<double> number;
  } cases[] = {
      {"5", 5},
      {"-12", -12},
      {"+7", 7},
      {" 3 ", 3},
      {"2.5", 2.5},
      {".5", 0.5},
      {"1e3", 1000},
      {"\"9\"", 9},
      {"", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
      {std::string(400, '9'), std::nullopt},
      {"0x10", std::nullopt},
      {"5 coins", std::nullopt},
      {"+-5", std::nullopt},
      {"++5", std::nullopt},
      {"+", std::nullopt},
      {"\"", std::nullopt},
      {"\xff\xfe", std::nullopt},
  };
  for (const auto& [value, number] : cases) {
    EXPECT_EQ(numberIn(value), number) << value;
  }
  const Ini ini = *Ini::parse("[GAME]\nKeys=5\n");
  // Section and key must both match: Keys exists, but not under AUDIO.
  EXPECT_EQ(ini.number("GAME", "Coins"), std::nullopt);
  EXPECT_EQ(ini.number("AUDIO", "Keys"), std::nullopt);
}

TEST(Ini, KeepsWhatItDoesNotKnowAndWritesWhatItSets) {
  Ini ini = *Ini::parse("; my notes\n[GAME]\nKeys=5\nName=\"Ann\"\n[MODS]\nDragon=1\n");
  ini.set("GAME", "Keys", 12);
  // SCORE is not in the text yet, so setting its key has to create the section too.
  ini.set("SCORE", "Best", -3);
  EXPECT_EQ(ini.text("GAME", "Name"), "Ann");

  // Parsing the written text again shows that the changes reached the output and not just the
  // object in memory.
  const Ini reread = *Ini::parse(ini.serialise());
  EXPECT_EQ(reread.number("GAME", "Keys"), 12);
  EXPECT_EQ(reread.number("SCORE", "Best"), -3);
  EXPECT_EQ(reread.number("MODS", "Dragon"), 1);
  EXPECT_EQ(reread.text("GAME", "Name"), "Ann");
  EXPECT_NE(ini.serialise().find("; my notes"), std::string::npos);
}

}  // namespace
}  // namespace drel
