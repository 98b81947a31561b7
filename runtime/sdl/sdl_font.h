#pragma once

#include <vector>

#include "runtime/sdl/typeface.h"
#include "runtime/video.h"

namespace drel {

// Sets each character in the first of its typefaces that has it; a space in that of the letter
// before it, and a mark of punctuation in that of an East Asian letter before it.
class SdlFont final : public Font {
 public:
  // Lengths are in ems.
  struct Letter {
    Typeface* face;
    char32_t character;
    double pen;
  };
  struct Line {
    std::vector<Letter> letters;
    double width = 0;
  };

  SdlFont(std::vector<Typeface*> faces, double size) : faces_(std::move(faces)), size_(size) {}

  double size() const override { return size_; }
  double width(std::string_view line) override { return layOut(line).width * size_; }

  Line layOut(std::string_view text);
  double capitalHeight() const { return faces_.empty() ? 0 : faces_.front()->capitalHeight(); }

 private:
  Typeface* faceFor(char32_t character, Typeface* previous) const;

  std::vector<Typeface*> faces_;
  double size_;
};

}  // namespace drel
