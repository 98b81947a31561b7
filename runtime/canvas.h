#pragma once

#include <string_view>

#include "runtime/video.h"

namespace drel {

// What instances draw on: the camera's view of the room, or the screen-space layer.
class Canvas {
 public:
  // Text is broken into lines at this character.
  static constexpr char lineBreak = '#';

  // `view` is the area that fills the screen. Without a font, no text is drawn.
  Canvas(Video& video, const Box& view, Font* font);

  void draw(const Sprite& sprite, Vec2 at, const Look& look = {});
  void draw(const Picture& picture, Vec2 at, const Look& look = {});
  void fill(const Box& box, Colour colour);

  // The block of lines is centred vertically on `at`.
  void write(std::string_view text, Vec2 at, const TextLook& look);
  // Of the widest line, at scale 1.
  double textWidth(std::string_view text) const;

  Canvas withFont(Font& font) const { return {video_, view_, &font}; }
  const Box& view() const { return view_; }

 private:
  Vec2 toScreen(Vec2 point) const { return zoom_.of(point - Vec2{view_.left, view_.top}); }

  Video& video_;
  Box view_;
  Scale zoom_;
  Font* font_;
};

}  // namespace drel
