#pragma once

#include <vector>

#include "runtime/media.h"

namespace drel {

class Canvas;

enum class SparkSize { small, medium };

// One-shot twinkles, drawn over the instances.
class Sparks {
 public:
  void burst(Vec2 at, SparkSize size, Colour colour) { sparks_.push_back({at, size, colour}); }
  void clear() { sparks_.clear(); }
  std::size_t count() const { return sparks_.size(); }

  void drawAndAge(Canvas& canvas);

  // A white twinkle at the size of a medium spark.
  const Sprite* sprite = nullptr;

 private:
  struct Spark {
    Vec2 position;
    SparkSize size;
    Colour colour;
    int age = 0;
  };
  std::vector<Spark> sparks_;
};

}  // namespace drel
