#pragma once

#include "foes/foe.h"
#include "foes/loot/dispenser.h"
#include "stage/director.h"
#include "stage/player.h"

namespace drel {

// What makes a foe of any kind a boss: it cannot be touched until it has entered, it pays a large
// reward, and its end drops the chest and tells the director.
template <class Kind>
class Boss : public Kind {
 public:
  bool is_boss() const final { return true; }
  void endEntry() override {
    Kind::endEntry();
    this->canhit = true;
  }

 protected:
  void create() override {
    Kind::create();
    this->entryTimer.cancel();
    this->canhit = false;
    this->damage = 2;
    this->xp = 2000;
    this->points = 2500;
  }
  // However it came to be removed, the stage needs its chest to be finished.
  void destroyed() override {
    dropLoot();
    this->send(&p_mobboss::handleBossDefeat);
  }

  void takeHit() override { p_bads::takeHit(); }
  void recover() override { this->canhit = true; }
  void dropLoot() final {
    if (std::exchange(chestDropped_, true)) return;
    this->send(&obj_lootboss::dropBossChest, Vec2{this->viewCentreX(), -128 * scale});
  }

  const p_player& hero() const { return *this->template find<p_player>(); }
  // Directions along x.
  int towardHero() const { return hero().position.x < this->position.x ? -1 : 1; }
  int awayFromHero() const { return hero().position.x > this->position.x ? -1 : 1; }

 private:
  bool chestDropped_ = false;
};

// The base of the bosses that keep to the floor or hover just above it.
using p_boss = Boss<p_bads>;

}  // namespace drel
