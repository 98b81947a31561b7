#pragma once

#include <string>

#include "framework/object.h"

namespace drel {

// A word or a number that rises and fades for a second, with `spr` above it if it has one.
class vfx_floating_text final : public Object {
 public:
  vfx_floating_text(std::string words, Colour colour) : text(std::move(words)), color(colour) {}

  std::string text;
  Colour color;
  const Sprite* spr = nullptr;

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  Timer timeToLive{this, [this] { destroy(); }};
};

}  // namespace drel
