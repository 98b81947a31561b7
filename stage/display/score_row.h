#pragma once

#include "framework/object.h"

namespace drel {

// The beams above and below the stage, and on the lower one score, gold, keys, level and
// experience.
class ScoreRow final : public Object {
  void create() override;
  void draw(Canvas& canvas) override;
};

}  // namespace drel
