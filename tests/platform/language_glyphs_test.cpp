#include <gtest/gtest.h>

#include <optional>

#include "framework/texts.h"
#include "runtime/sdl/font_library.h"
#include "runtime/sdl/sdl_font.h"
#include "tests/language_file.h"

namespace drel {
namespace {

// The characters of well-formed UTF-8, or nothing when a byte is out of place.
std::optional<std::u32string> decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80       ? 1
                       : lead >> 5 == 6  ? 2
                       : lead >> 4 == 14 ? 3
                       : lead >> 3 == 30 ? 4
                                         : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t character = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if (next >> 6 != 2) return std::nullopt;
      character = character << 6 | (next & 0x3f);
    }
    characters += character;
    at += length;
  }
  return characters;
}

// Every character of every text reaches the screen: the language's own font, or one that stands in
// for it, has a glyph for it. A missing one would silently drop out of the word.
TEST(LanguageGlyphs, EveryCharacterOfEveryTextIsInTheFontsOfItsLanguage) {
  FontLibrary library(DREL_DATA);
  for (const Language& language : languages) {
    SCOPED_TRACE(language.code);
    auto font = library.load(language.fontFile, fontSize);
    auto& sdlFont = static_cast<SdlFont&>(*font);
    for (auto [key, text] : readLanguageFile(language.code)) {
      // "&&&" and "#" both break a line, and are never drawn.
      for (auto at = text.find("&&&"); at != std::string::npos; at = text.find("&&&")) {
        text.replace(at, 3, "#");
      }
      const auto characters = decode(text);
      if (!characters) {
        ADD_FAILURE() << key << " is not UTF-8";
        continue;
      }
      std::u32string shown;
      for (std::string_view rest = text;;) {
        const auto lineEnd = std::min(rest.find('#'), rest.size());
        for (const auto& letter : sdlFont.layOut(rest.substr(0, lineEnd)).letters) {
          shown += letter.character;
        }
        if (lineEnd == rest.size()) break;
        shown += U'#';
        rest.remove_prefix(lineEnd + 1);
      }
      EXPECT_EQ(shown, *characters) << key;
    }
  }
}

}  // namespace
}  // namespace drel
