#include "runtime/sparks.h"

#include <array>

#include "runtime/canvas.h"

namespace drel {
namespace {

// A spark flares up and dies down: its size in each frame of its life.
constexpr std::array flare{0.45, 0.85, 1.0, 0.85, 0.65, 0.45, 0.25};
constexpr double smallShare = 0.6;

}  // namespace

void Sparks::drawAndAge(Canvas& canvas) {
  for (Spark& spark : sparks_) {
    const double size = flare[spark.age++] * (spark.size == SparkSize::small ? smallShare : 1);
    if (sprite) canvas.draw(*sprite, spark.position, {.scale = size, .tint = spark.colour});
  }
  std::erase_if(sparks_, [](const Spark& spark) { return spark.age == std::ssize(flare); });
}

}  // namespace drel
