#include <gtest/gtest.h>

#include "runtime/sdl/font_library.h"
#include "runtime/sdl/glyph_cache.h"
#include "runtime/sdl/images.h"
#include "runtime/sdl/sdl_font.h"

namespace drel {
namespace {

// The game's own fonts, as the build puts them in the data folder.
class Fonts : public testing::Test {
 protected:
  SdlFont& load(std::string_view file, double size = 48) {
    loaded_.push_back(library_.load(file, size));
    return static_cast<SdlFont&>(*loaded_.back());
  }

  std::u32string charactersOf(std::string_view line, std::string_view file = "Drel.ttf") {
    std::u32string characters;
    for (const auto& letter : load(file).layOut(line).letters) characters += letter.character;
    return characters;
  }

 private:
  FontLibrary library_{DREL_DATA};
  std::vector<std::unique_ptr<Font>> loaded_;
};

TEST_F(Fonts, ReadUtf8AndABrokenByteAsAQuestionMarkThatSparesTheNextCharacter) {
  const std::pair<std::string_view, std::u32string_view> lines[] = {
      {"Zurück", U"Zurück"},
      {"Назад", U"Назад"},
      {"ステージ3", U"ステージ3"},
      {"a\xC3"
       "b",
       U"a?b"},
      {"x\x80y", U"x?y"},
      {"\xFF!", U"?!"},
      {"end\xE3\x81", U"end?"},
  };
  for (const auto& [line, characters] : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(charactersOf(line), characters);
  }
}

TEST_F(Fonts, TakeEachCharacterFromTheFirstTypefaceThatHasIt) {
  for (const std::string_view file : {"Drel.ttf", "ru.ttf", "jp.ttf", "ko.ttf", "zh.ttf"}) {
    SCOPED_TRACE(file);
    const auto letters = load(file).layOut("Lv3 Жук 返回 스테이지").letters;
    ASSERT_EQ(letters.size(), 15);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const auto& [face, character, pen] = letters[i];
      if (character == U' ') {
        // A space keeps to the words before it, which a narrow one would run together.
        EXPECT_EQ(face, letters[i - 1].face) << i;
      } else {
        // Latin, digits and Cyrillic in the narrow typeface; the rest in the East Asian one.
        EXPECT_EQ(face->isEastAsian(), character > 0x2e80) << i;
      }
    }
    EXPECT_TRUE(letters[10].face->isEastAsian());
    // A mark after an East Asian letter is drawn in its face; after a digit, in the narrow one.
    const auto marks = load(file).layOut("업! 3!").letters;
    ASSERT_EQ(marks.size(), 5);
    EXPECT_TRUE(marks[1].face->isEastAsian());
    EXPECT_FALSE(marks[4].face->isEastAsian());
  }
}

TEST_F(Fonts, LeaveOutWhatNoTypefaceHasAndStandInForAMissingFile) {
  EXPECT_EQ(charactersOf("a\U0010FFFFb"), U"ab");
  EXPECT_EQ(charactersOf("Back 返回", "missing.ttf"), U"Back 返回");
}

TEST_F(Fonts, MeasureLinesInProportionToTheirSize) {
  const double small = load("jp.ttf", 48).width("Stage 3 ステージ");
  EXPECT_GT(small, 48 * 5);
  EXPECT_DOUBLE_EQ(load("jp.ttf", 96).width("Stage 3 ステージ"), 2 * small);
}

// The size of a glyph's ink, in pixels.
Vec2 inkOf(Typeface& face, char32_t character, EmSize size) {
  const Bitmap bitmap = face.rasterise(character, size).bitmap;
  return {static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
}

TEST_F(Fonts, DrawEachGlyphAtTheSizeAtWhichItIsShown) {
  for (const std::string_view line : {"H", "返"}) {
    SCOPED_TRACE(line);
    Typeface& face = *load("jp.ttf").layOut(line).letters.front().face;
    const Vec2 base = inkOf(face, line == "H" ? U'H' : U'返', {40, 40});
    const std::pair<EmSize, Vec2> sizes[] = {
        {{80, 80}, {2, 2}}, {{120, 90}, {3, 2.25}}, {{40, 160}, {1, 4}}};
    for (const auto& [size, ratio] : sizes) {
      const Vec2 ink = inkOf(face, line == "H" ? U'H' : U'返', size);
      // Within the pixel or two that rounding gives or takes at each edge.
      EXPECT_NEAR(ink.x, base.x * ratio.x, 2 * ratio.x + 1) << size.across;
      EXPECT_NEAR(ink.y, base.y * ratio.y, 2 * ratio.y + 1) << size.down;
    }
  }
}

TEST_F(Fonts, KeepTheGlyphsInUseThroughEveryTurnOfTheCache) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, bitmapFormat);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    GlyphCache cache(*renderer);
    Typeface& face = *load("zh.ttf").layOut("返").letters.front().face;
    const SDL_Texture* kept = cache.get(face, U'返', {90, 90}).texture.get();
    ASSERT_NE(kept, nullptr);
    const Box box = cache.get(face, U'返', {90, 90}).box;
    EXPECT_NE(cache.get(face, U'返', {45, 45}).texture.get(), kept);

    // Enough large glyphs to turn the cache over several times, with the kept one in every frame.
    for (char32_t character = U'一'; character < U'一' + 2000; ++character) {
      cache.get(face, character, {180, 180});
      if (character % 50 == 0) {
        const auto& again = cache.get(face, U'返', {90, 90});
        EXPECT_EQ(again.texture.get(), kept);
        EXPECT_EQ(again.box.centre(), box.centre());
        EXPECT_EQ(again.box.size(), box.size());
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace drel
