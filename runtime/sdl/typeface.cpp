#include "runtime/sdl/typeface.h"

#include <algorithm>
#include <string>

#include "runtime/sdl/images.h"

namespace drel {
namespace {

constexpr int rulerSize = 512;
constexpr int pointsPerInch = 72;

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics measure(TTF_Font* font, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

// SDL_ttf applies a font's kerning rules only to whole strings. The bars, which kern with nothing,
// keep overhanging strokes out of the measure.
int widthBetweenBars(TTF_Font* font, std::initializer_list<char32_t> characters) {
  std::u16string text = u"|";
  for (const char32_t character : characters) text += static_cast<char16_t>(character);
  text += u'|';
  int width = 0;
  TTF_SizeUNICODE(font, reinterpret_cast<const Uint16*>(text.c_str()), &width, nullptr);
  return width;
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file)
    : ruler_(TTF_OpenFont(file.c_str(), rulerSize)),
      brush_(TTF_OpenFont(file.c_str(), rulerSize)),
      eastAsian_(ruler_ && has(U'一')) {
  if (!*this) return;
  TTF_SetFontHinting(ruler_.get(), TTF_HINTING_NONE);
  TTF_SetFontHinting(brush_.get(), TTF_HINTING_NONE);
}

bool Typeface::has(char32_t character) const {
  return TTF_GlyphIsProvided32(ruler_.get(), character) != 0;
}

double Typeface::capitalHeight() const {
  return static_cast<double>(measure(ruler_.get(), U'H').top) / rulerSize;
}

double Typeface::advance(char32_t character) const {
  return measure(ruler_.get(), character).advance * narrowing() / rulerSize;
}

double Typeface::kerning(char32_t first, char32_t second) {
  if (eastAsian_) return 0;
  const auto [pair, isNew] = kernings_.try_emplace({first, second});
  if (isNew) {
    TTF_Font* font = ruler_.get();
    const int together = widthBetweenBars(font, {first, second}) + widthBetweenBars(font, {});
    const int apart = widthBetweenBars(font, {first}) + widthBetweenBars(font, {second});
    pair->second = static_cast<double>(together - apart) / rulerSize;
  }
  return pair->second;
}

Typeface::Glyph Typeface::rasterise(char32_t character, EmSize size) {
  TTF_Font* font = brush_.get();
  // An em of one inch has as many pixels as the resolution says.
  TTF_SetFontSizeDPI(font, pointsPerInch, size.across, size.down);
  const Metrics metrics = measure(font, character);
  const Bitmap line =
      toBitmap(Surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
  const Bitmap::Area ink = line.visiblePart({0, 0, line.width(), line.height()}, 0);
  // The line grows to the left and upward for a glyph that sticks out there.
  const int left = ink.left + std::min(0, metrics.left);
  const int top = ink.top - std::max(TTF_FontAscent(font), metrics.top);
  return {line.cut(ink), {static_cast<double>(left), static_cast<double>(top)}};
}

}  // namespace drel
