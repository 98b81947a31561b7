#pragma once

#include <map>
#include <tuple>

#include "runtime/sdl/typeface.h"

namespace drel {

// The glyphs drawn lately, each as a texture of the very size at which it was shown.
class GlyphCache {
 public:
  struct Glyph {
    Texture texture;  // null for a blank
    Box box;          // in pixels from the pen on the baseline
  };

  explicit GlyphCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Good until the next call.
  const Glyph& get(Typeface& face, char32_t character, EmSize size);

 private:
  using Glyphs = std::map<std::tuple<Typeface*, char32_t, EmSize>, Glyph>;

  SDL_Renderer& renderer_;
  // When `recent_` is full it becomes `older_`, and what was not used in between is freed.
  Glyphs recent_;
  Glyphs older_;
  double recentBytes_ = 0;
};

}  // namespace drel
