#pragma once

#include "foes/foe.h"

namespace drel {

// A monster that grows as it rises through the floor, under a warning sign, and then walks from
// wall to wall.
class Riser : public p_bads {
 protected:
  explicit Riser(Scale shadowSize) : shadowSize_(shadowSize) {}

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  bool blocked(double step) const override { return wallAhead(step); }
  // After each frame's growth, the last included.
  virtual void grew() = 0;
  virtual void drawBody(Canvas& canvas) { Actor::draw(canvas); }

  bool done_grow() const { return growth_ == growthFrames; }
  double xscale() const {
    return std::lerp(0.125, 1.0, static_cast<double>(growth_) / growthFrames);
  }

 private:
  static constexpr int growthFrames = 35;

  void rise();
  void drawDangerSign(Canvas& canvas) const;

  Scale shadowSize_;
  int growth_ = 0;
  bool surfaced_ = false;
};

// A slime, the commonest of foes.
class m_slime final : public Riser {
 public:
  m_slime() : Riser(1.5 * scale) {}

 private:
  void create() override;
  void step() override;
  void grew() override;
  void drawBody(Canvas& canvas) override;

  std::optional<int> grownDepth_;
};

// A lesser ghost, which is bound to the floor.
class m_ghostminion final : public Riser {
 public:
  m_ghostminion() : Riser({scale, 1.5 * scale}) {}

  bool doflip = false;  // it turns around once it is grown

 private:
  void create() override;
  void grew() override;
};

}  // namespace drel
