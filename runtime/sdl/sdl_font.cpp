#include "runtime/sdl/sdl_font.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace drel {
namespace {

// Takes one character off the front of UTF-8 text. A broken one reads as a question mark.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';
  char32_t character = lead & (0x7f >> length);
  for (int taken = 1; taken < length; ++taken) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace

Typeface* SdlFont::faceFor(char32_t character, Typeface* previous) const {
  // A space is as wide as the words around it need: a narrow one would run Korean words together.
  if (character == U' ' && previous && previous->has(character)) return previous;
  // A mark after an East Asian letter takes its weight: the narrow face's bold one stands out.
  const bool mark = character < 0x80 && std::ispunct(static_cast<int>(character)) != 0;
  if (mark && previous && previous->isEastAsian() && previous->has(character)) return previous;
  const auto found =
      std::ranges::find_if(faces_, [&](const Typeface* face) { return face->has(character); });
  return found == faces_.end() ? nullptr : *found;
}

SdlFont::Line SdlFont::layOut(std::string_view text) {
  Line line;
  line.letters.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = takeCharacter(text);
    Typeface* face = faceFor(character, line.letters.empty() ? nullptr : line.letters.back().face);
    if (!face) continue;
    if (!line.letters.empty() && line.letters.back().face == face) {
      line.width += face->kerning(line.letters.back().character, character);
    }
    line.letters.push_back({face, character, line.width});
    line.width += face->advance(character);
  }
  return line;
}

}  // namespace drel
