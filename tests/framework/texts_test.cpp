/*
 * Checks how a key becomes a text on the screen: reading it from a language file, keeping it,
 * splitting it at a break and drawing it with a shadow. The fixture feeds Texts hand-written files
 * with no game around it, while the later tests run a whole game and read the recorded fonts and
 * lines. A text once looked up stays until setLanguage is called.
 */
#include "framework/texts.h"

#include <gtest/gtest-spi.h>

#include <algorithm>

#include "framework/ui/text.h"
#include "tests/test_game.h"

namespace drel {
namespace {

constexpr std::string_view notFound = "String Not Found - Tried 5 Times";

// Texts on a machine whose language files the test writes itself.
class TextLookup : public testing::Test, public TestMachine {
 protected:
  void writeEnglish(const std::string& lines) {
    platform.dataOverrides["en.ini"] = "[L]\n" + lines;
  }

  Texts texts{platform};
};

// Three ampersands make one #, the mark for a break, and a single one stays as text. Six in a row
// give two breaks, not one.
TEST_F(TextLookup, TurnsEveryMarkIntoALineBreak) {
  writeEnglish("poem=one&&&two & three&&&&&&four\n");
  EXPECT_EQ(texts.localizedString("poem"), "one#two & three##four");
}

TEST_F(TextLookup, KeepsTextsAndFailuresUntilALanguageIsPicked) {
  writeEnglish("play=Play\n");
  EXPECT_EQ(texts.localizedString("play"), "Play");
  EXPECT_EQ(texts.localizedString("buy"), notFound);

  // The key that failed is in the file now and still fails: a failure is kept like a text, so the
  // key is warned about once though it is asked for twice.
  writeEnglish("play=Go\nbuy=Buy\n");
  EXPECT_EQ(texts.localizedString("play"), "Play");
  EXPECT_EQ(texts.localizedString("buy"), notFound);
  EXPECT_EQ(platform.warnings, std::vector{std::string(missingTextWarning) + "buy"});

  texts.setLanguage(languages.front());
  EXPECT_EQ(texts.localizedString("play"), "Go");
  EXPECT_EQ(texts.localizedString("buy"), "Buy");
}

TEST_F(TextLookup, SaysSoInPlaceOfATextThatItCannotRead) {
  // In turn: no file, an empty one, one of control characters, the key under another section, and
  // a text that repeats the opening words of the failure message, which counts as missing.
  const std::optional<std::string> files[] = {
      std::nullopt, "", "\x01\x02", "[Other]\nplay=Play\n", "[L]\nplay=String Not Found\n",
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.value_or("no file"));
    platform.dataOverrides["en.ini"] = file;
    platform.warnings.clear();
    // Without this the failure kept from the previous row would answer, with no new warning to
    // count.
    texts.setLanguage(languages.front());
    EXPECT_EQ(texts.localizedString("play"), notFound);
    EXPECT_EQ(platform.warnings.size(), 1);
  }
}

TEST(Texts, OnlyTheFirstPlaceholderAndTheFirstBreakCount) {
  EXPECT_EQ(withNumber("<var> of <var>", 25), "25 of <var>");
  EXPECT_EQ(withNumber("none", 25), "none");
  EXPECT_EQ(splitAtLineBreak("a#b#c").first, "a");
  EXPECT_EQ(splitAtLineBreak("a#b#c").rest, "b#c");
  EXPECT_EQ(splitAtLineBreak("a").rest, "");
}

TEST(Texts, PickingALanguageChangesTheFileAndReplacesTheFont) {
  TestGame t;
  t.enter(Room::rm_ending_hd);
  EXPECT_EQ(t.text("back"), "Back");

  const std::tuple<std::string_view, std::string, std::string> picks[] = {
      {"ru", "Назад", "ru.ttf"}, {"de", "Zurück", "Drel.ttf"}, {"zh", "返回", "zh.ttf"}};
  for (const auto& [code, back, font] : picks) {
    t.game.setLanguage(*std::ranges::find(languages, code, &Language::code));
    EXPECT_EQ(t.text("back"), back);
    // Exactly one entry shows that the previous font was unloaded, and a multiset would also
    // reveal the same font loaded twice.
    EXPECT_EQ(t.platform.screen.loadedFonts, std::multiset{font});
  }
}

TEST(Texts, AGameThatAsksForAMissingTextFailsItsTest) {
  EXPECT_NONFATAL_FAILURE(TestGame().text("no_such_key"), "no_such_key");
}

// Writes "Hello", which the recording font sets 120 wide, at size 2.
class Greeting final : public Object {
 public:
  double maxWidth = 0;

 private:
  void draw(Canvas& canvas) override {
    draw_text_drop_auto(canvas, position, "Hello", {.shadow = colours::orange, .size = 2},
                        maxWidth);
  }
};

TEST(ShadowedText, ShrinksToItsWidthAndDropsItsShadowByTwiceItsSize) {
  TestGame t;
  t.enter(Room::rm_ending_hd);
  auto& greeting = t.game.spawn<Greeting>({500, 500});
  const double zoom = screenSize.x / roomW;

  // At size 1 the text is 120 wide, so size 2 needs 240. A limit of 400 does not enlarge it, 240
  // just fits, and 180 brings it down to 180 / 120 = 1.5.
  for (const auto& [maxWidth, size] : {std::pair{400.0, 2.0}, {240, 2}, {180, 1.5}}) {
    greeting.maxWidth = maxWidth;
    t.tick();
    auto lines = t.platform.screen.lines;
    std::erase_if(lines, [](const auto& line) { return line.text != "Hello"; });
    ASSERT_EQ(lines.size(), 2);
    const auto &shadow = lines.front(), &text = lines.back();
    EXPECT_EQ(shadow.look.colour, colours::orange);
    EXPECT_DOUBLE_EQ(text.look.scale.x, zoom * size);
    // The offset follows the size really drawn: 4 units at size 2, but 3 at size 1.5.
    EXPECT_EQ(shadow.at, t.game.toScreen(greeting.position + Vec2{2 * size, 2 * size}));
    EXPECT_EQ(text.at, t.game.toScreen(greeting.position));
  }
}

// Writes a text of the language file.
class Sign final : public Object {
 public:
  explicit Sign(std::string key) : key_(std::move(key)) {}

 private:
  void draw(Canvas& canvas) override {
    draw_text_drop(canvas, position, localizedString(key_), {.size = 1.5});
  }

  std::string key_;
};

TEST(ShadowedText, ABrokenTextIsWrittenOnTwoLinesAroundItsPlace) {
  TestGame t;
  t.enter(Room::rm_ending_hd);
  const Vec2 at{1000, 700};
  t.game.spawn<Sign>(at, "exitdesc");
  t.tick();
  const auto& lines = t.platform.screen.lines;
  // Nothing is filtered out here, so the sign must be the one thing writing in this tick: two
  // lines, each with its shadow.
  ASSERT_EQ(lines.size(), 4);
  // Both shadows come first, then both lines.
  const auto &first = lines[2], &second = lines[3];
  EXPECT_EQ(first.text, "Come back soon!");
  EXPECT_EQ(second.text, "Click again to leave the shop.");
  EXPECT_EQ(lines[0].text, first.text);
  EXPECT_EQ(lines[1].text, second.text);
  EXPECT_EQ(first.at.x, second.at.x);
  EXPECT_LT(first.at.y, t.game.toScreen(at).y);
  EXPECT_GT(second.at.y, t.game.toScreen(at).y);
  // The two heights average to the given place, so the pair is centred on it however far apart the
  // lines are.
  EXPECT_DOUBLE_EQ(first.at.y + second.at.y, 2 * t.game.toScreen(at).y);
}

}  // namespace
}  // namespace drel
