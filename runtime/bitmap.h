#pragma once

#include <cstdint>
#include <vector>

namespace drel {

// An image in main memory, on its way to or from a texture.
class Bitmap {
 public:
  // The colour is not multiplied by the alpha.
  struct Pixel {
    std::uint8_t blue, green, red, alpha;
    bool operator==(const Pixel&) const = default;
  };
  struct Area {
    int left, top, width, height;
  };

  Bitmap() = default;
  Bitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Pixel)); }
  bool empty() const { return pixels_.empty(); }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  bool isOpaque() const;
  // The part of `within` that shows anything, with `margin` pixels around it where there is room.
  Area visiblePart(const Area& within, int margin) const;
  Bitmap cut(const Area& area) const&;
  // Takes the pixels over, rather than copying them, where the area is the whole.
  Bitmap cut(const Area& area) &&;
  Bitmap halved() const;

  // Gives transparent pixels the colour of a visible neighbour. Scaling mixes them into the edge,
  // which would otherwise darken.
  void bleed();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace drel
