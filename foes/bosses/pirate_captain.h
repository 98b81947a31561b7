#pragma once

#include "foes/bosses/ground_boss.h"

namespace drel {

// The pirate captain runs between the walls and the hero's weapon, and leaps at the hero with one
// bomb for each phase. Every landing calls more of his crew.
class obj_pirate_captain final : public RunningBoss {
 public:
  obj_pirate_captain();

 private:
  void create() override;
  void animationEnd() override;
  void destroyed() override;

  bool blocked(double step) const override { return p_bads::blocked(step); }
  void touchDown() override;
  void stand() override;
  void leapt() override;
  void startAttack() override;
  void reel() override;
  void enterPhase() override;
  void testPhase() override;

  void summonMinions();

  bool canspawn = true;  // the next landing calls his crew
};

}  // namespace drel
