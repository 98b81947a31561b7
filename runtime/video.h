#pragma once

#include <memory>
#include <string_view>

#include "runtime/media.h"

namespace drel {

// Everything is drawn on a screen of this size, which the platform fits into its window.
inline constexpr Vec2 screenSize{1920, 1080};

enum class Align { left, centre, right };

// A typeface at one size, loaded for as long as it lives.
class Font {
 public:
  virtual ~Font() = default;
  virtual double size() const = 0;
  // Of one line of UTF-8, drawn at scale 1.
  virtual double width(std::string_view line) = 0;
};

struct TextLook {
  Scale scale;
  Colour colour = colours::white;
  double alpha = 1;
  Align align = Align::centre;
};

// The platform's drawing surface. Positions and scales are in screen pixels.
class Video {
 public:
  virtual ~Video() = default;

  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;

  // Draws the whole frame `look.frame` with its origin on `at`; it is scaled first, then turned.
  // A sprite that nobody has loaded is loaded on first use.
  virtual void drawSprite(const Sprite& sprite, Vec2 at, const Look& look) = 0;
  virtual void fillBox(const Box& box, Colour colour) = 0;
  // Draws one line with the middle of its capitals on `at.y`.
  virtual void drawLine(Font& font, std::string_view line, Vec2 at, const TextLook& look) = 0;

  // Counted: each load that succeeds is matched by one unload, and the last frees the image. A
  // file that is there but cannot be decoded loads and draws nothing.
  virtual bool loadPicture(const Sprite& picture) = 0;
  virtual void unloadPicture(const Sprite& picture) = 0;
  // A hint that the sprite is about to be drawn, so that it may be read alongside others.
  virtual void prefetch(const Sprite& /*sprite*/) {}

  // Never null: where the file is missing or lacks a glyph, the other fonts stand in.
  virtual std::unique_ptr<Font> loadFont(std::string_view file, double size) = 0;
};

// An image that stays in memory for as long as its owner holds it. Empty if its file is missing.
class Picture {
 public:
  Picture() = default;
  Picture(Video& video, const Sprite& picture)
      : sprite_(video.loadPicture(picture) ? &picture : nullptr, Unload{&video}) {}

  explicit operator bool() const { return sprite_ != nullptr; }
  const Sprite& operator*() const { return *sprite_; }

 private:
  struct Unload {
    Video* video;
    void operator()(const Sprite* picture) const { video->unloadPicture(*picture); }
  };
  std::unique_ptr<const Sprite, Unload> sprite_;
};

}  // namespace drel
