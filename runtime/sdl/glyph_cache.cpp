#include "runtime/sdl/glyph_cache.h"

#include <utility>

#include "runtime/sdl/images.h"

namespace drel {
namespace {

// Room for every glyph of the largest language at two sizes, so that no screen draws its text anew
// in every frame.
constexpr double budget = 32 << 20;
constexpr double overheadPerTexture = 4 << 10;

}  // namespace

const GlyphCache::Glyph& GlyphCache::get(Typeface& face, char32_t character, EmSize size) {
  const Glyphs::key_type key{&face, character, size};
  if (const auto known = recent_.find(key); known != recent_.end()) return known->second;

  Glyph glyph;
  if (auto kept = older_.extract(key)) {
    glyph = std::move(kept.mapped());
  } else {
    const auto [bitmap, corner] = face.rasterise(character, size);
    const Vec2 pixels{static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    glyph = {toTexture(renderer_, bitmap), Box::from(corner, pixels)};
  }
  if (recentBytes_ > budget) {
    older_ = std::exchange(recent_, {});
    recentBytes_ = 0;
  }
  recentBytes_ +=
      glyph.box.size().x * glyph.box.size().y * sizeof(Bitmap::Pixel) + overheadPerTexture;
  return recent_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace drel
