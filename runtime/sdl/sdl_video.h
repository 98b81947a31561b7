#pragma once

#include <array>
#include <filesystem>

#include "runtime/sdl/font_library.h"
#include "runtime/sdl/glyph_cache.h"
#include "runtime/sdl/sdl_window.h"
#include "runtime/sdl/sprite_store.h"
#include "runtime/video.h"

namespace drel {

// Draws the game's screen into a window, at the window's own resolution.
class SdlVideo : public Video {
 public:
  SdlVideo(SdlWindow& window, const std::filesystem::path& dataFolder);

  void beginFrame() override;
  void endFrame() override;
  void drawSprite(const Sprite& sprite, Vec2 at, const Look& look) override;
  void fillBox(const Box& box, Colour colour) override;
  void drawLine(Font& font, std::string_view line, Vec2 at, const TextLook& look) override;
  bool loadPicture(const Sprite& picture) override { return sprites_.hold(picture); }
  void unloadPicture(const Sprite& picture) override { sprites_.release(picture); }
  void prefetch(const Sprite& sprite) override { sprites_.prefetch(sprite); }
  std::unique_ptr<Font> loadFont(std::string_view file, double size) override {
    return fonts_.load(file, size);
  }

 protected:
  // Asked at the start of each frame. A frame that nobody sees costs nothing.
  virtual bool isWatched() const { return !window_.isMinimised(); }

 private:
  // Where a texture's corners go in the window, clockwise from its top left.
  using Quad = std::array<Vec2, 4>;

  void paint(SDL_Texture* texture, const Quad& quad, Colour tint, double alpha, bool opaque);

  SdlWindow& window_;
  SDL_Renderer& renderer_;
  Letterbox letterbox_;
  bool watched_ = false;
  SpriteStore sprites_;
  FontLibrary fonts_;
  GlyphCache glyphs_;
};

}  // namespace drel
