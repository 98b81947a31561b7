#pragma once

#include "foes/bosses/ground_boss.h"

namespace drel {

// The spider boss skitters from wall to wall and jumps straight up now and then. Every landing
// shakes spiders down from above, one more with each phase.
class obj_spiderboss final : public GroundBoss {
 public:
  obj_spiderboss();

 private:
  void create() override;
  void touchDown() override { summonMinions(); }
  void stand() override;
  void startAttack() override;
  void enterPhase() override;
  void testPhase() override;

  void summonMinions();
  // The span is measured from the middle of the view.
  void dropSpider(double from, double to, bool turned);
};

}  // namespace drel
