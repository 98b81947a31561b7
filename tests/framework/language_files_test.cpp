/*
 * Compares each language's text file with the English one, and the keys spelt out in the sources
 * with the English keys. The fixture holds both tables, read anew for each test, and the
 * parameterised tests run once for each entry of `languages`. The last test needs no language: it
 * searches the source folders for literal lookups.
 */
#include <filesystem>
#include <map>
#include <regex>

#include "runtime/files.h"
#include "tests/language_file.h"
#include "tests/test_game.h"

namespace drel {
namespace {

using TextTable = std::map<std::string, std::string>;

TextTable tableOf(std::string_view code) {
  TextTable table;
  for (const auto& [key, text] : readLanguageFile(code)) {
    // `emplace` keeps the first text of a repeated key and reports false, so a duplicate fails
    // here instead of vanishing in the map.
    EXPECT_TRUE(table.emplace(key, text).second) << key << " is twice in " << code;
  }
  return table;
}

// The pieces of a text that the game looks for, in their order.
std::string marksIn(const std::string& text) {
  // For example, "Stage <var> - go#" gives "<var> - #", so two texts agree only if their marks
  // match in number and order.
  static const std::regex mark("<var>|&&&|#| - ");
  std::string marks;
  for (std::sregex_iterator found(text.begin(), text.end(), mark), end; found != end; ++found) {
    marks += found->str();
  }
  return marks;
}

class LanguageFile : public testing::TestWithParam<Language> {
 protected:
  const TextTable english = tableOf("en");
  // Not const, because `own[key]` adds an empty text for a key that the file lacks.
  TextTable own = tableOf(GetParam().code);
};

TEST_P(LanguageFile, GivesTheGameEveryEnglishKeyWithItsMarksAndNoOther) {
  TestGame t;
  t.game.texts.setLanguage(GetParam());
  // Finds keys that English lacks; the loop below goes the other way.
  for (const auto& [key, text] : own) EXPECT_TRUE(english.contains(key)) << key;
  for (const auto& [key, text] : english) {
    EXPECT_NE(t.text(key), "") << key;
    EXPECT_EQ(marksIn(own[key]), marksIn(text)) << key;
  }
}

TEST_P(LanguageFile, TranslatesEverySentenceButNotTheLanguagesNames) {
  for (const char* name :
       {"english", "german", "spanish", "french", "italian", "br", "ru", "jp", "ko", "zh"}) {
    EXPECT_EQ(own[name], english.at(name));
  }
  // From here on the English file would be compared with itself.
  if (GetParam().code == "en") return;
  std::size_t unchanged = 0;
  for (const auto& [key, text] : english) {
    if (own[key] != text) continue;
    ++unchanged;
    EXPECT_FALSE(text.ends_with('.') || text.ends_with('!')) << key;
  }
  // Short words may stay the same, but with 100 texts at most 24 of them.
  EXPECT_LT(unchanged, english.size() / 4);
}

INSTANTIATE_TEST_SUITE_P(All, LanguageFile, testing::ValuesIn(languages),
                         [](const auto& test) { return std::string(test.param.code); });

// Keys that come from tables or are put together are caught by `TestGame`, once they are used.
TEST(TextKeys, EveryOneSpeltOutInTheCodeIsInTheEnglishFile) {
  const TextTable english = tableOf("en");
  // Takes only a quoted literal as the whole argument; group 1 is the key without its quotes.
  const std::regex lookup(R"re(localizedString\(\s*"(\w+)"\s*\))re");
  const auto root = std::filesystem::path(textsFolder()).parent_path().parent_path();
  int lookups = 0;
  for (const char* layer : {"app", "foes", "framework", "menus", "stage"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / layer)) {
      if (!file.is_regular_file()) continue;
      const std::string code = readFile(file).value();
      for (std::sregex_iterator found(code.begin(), code.end(), lookup), end; found != end;
           ++found, ++lookups) {
        EXPECT_TRUE(english.contains(found->str(1))) << found->str() << " in " << file.path();
      }
    }
  }
  // Without a single match the loops would pass having checked nothing.
  EXPECT_GT(lookups, 0);
}

}  // namespace
}  // namespace drel
