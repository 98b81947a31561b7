#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "runtime/bitmap.h"
#include "runtime/geometry.h"
#include "runtime/sdl/handles.h"

namespace drel {

// The size of the em in pixels, which in the squashed room differs across and down.
struct EmSize {
  int across;
  int down;

  auto operator<=>(const EmSize&) const = default;
};

// One font file. Its measures are in ems, so a line is laid out alike at every size.
class Typeface {
 public:
  struct Glyph {
    Bitmap bitmap;  // white
    Vec2 corner;    // from the pen on the baseline
  };

  explicit Typeface(const std::filesystem::path& file);

  explicit operator bool() const { return ruler_ && brush_; }
  bool has(char32_t character) const;
  bool isEastAsian() const { return eastAsian_; }
  // East Asian glyphs are narrowed, so that they come out square in the squashed room.
  double narrowing() const { return eastAsian_ ? 0.75 : 1; }

  double capitalHeight() const;
  double advance(char32_t character) const;
  double kerning(char32_t first, char32_t second);

  Glyph rasterise(char32_t character, EmSize size);

 private:
  using Font = Handle<TTF_Font, TTF_CloseFont>;

  Font ruler_;  // stays at one size, and so keeps the measures that it has taken
  Font brush_;
  bool eastAsian_;
  std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

}  // namespace drel
