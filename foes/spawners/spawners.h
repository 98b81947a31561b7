#pragma once

#include "foes/monsters/baby_dragon.h"
#include "foes/monsters/crawlers.h"
#include "foes/monsters/dashers.h"
#include "foes/monsters/flyers.h"
#include "foes/monsters/risers.h"
#include "foes/spawner.h"

namespace drel {

// What the spawners' ways of placing a monster have in common.
class MonsterSpawner : public p_spawner {
 protected:
  template <class Monster>
  Monster& bring(Vec2 at, bool turned = false) {
    Monster& monster = spawn<Monster>(at);
    monster.isMinion = isMinion;
    if (turned) monster.turnAround();
    return monster;
  }
  // Somewhere in the middle three quarters of the section around `centreX`.
  Vec2 scatter(double centreX, double y) const {
    return {random().between(centreX - 384 * scale, centreX + 384 * scale), y};
  }
  Vec2 aboveTheView() const { return scatter(viewCentreX(), -96 * scale); }

  // Brings it to walk in from beyond either border; the spawner stands beyond the right one.
  template <class Monster>
  Monster& bringFromEitherSide() {
    const bool fromLeft = random().evenOdds();
    return bring<Monster>(position - scaled(fromLeft ? 1280 : 0, 0), fromLeft);
  }
};

// Sends its monsters in from either side of the section.
template <class Monster>
class SideSpawner final : public MonsterSpawner {
  void placeMonster() override { bringFromEitherSide<Monster>(); }
};

using obj_bat_spawner = SideSpawner<m_bat>;
using obj_bee_spawner = SideSpawner<m_bee>;
using obj_garg_spawner = SideSpawner<m_garg>;
using obj_ghost_spawner = SideSpawner<m_ghost>;
using obj_scorpion_spawner = SideSpawner<m_scorpion>;
using obj_orc_spawner = SideSpawner<m_orc>;
using obj_pirate_spawner = SideSpawner<m_pirate>;
using obj_ninja_spawner = SideSpawner<m_ninja>;

// Sends slimes up from under the floor.
class obj_slime_spawner final : public MonsterSpawner {
  void placeMonster() override;
};

// Raises skeletons from the ground.
class obj_skel_spawner final : public MonsterSpawner {
 public:
  enum class Type { plain, bombers };
  explicit obj_skel_spawner(Type brought = Type::plain) : type(brought) {}

 private:
  void placeMonster() override;

  Type type;
};

// Lets spiders down from above the view.
class obj_spider_spawner final : public MonsterSpawner {
  void placeMonster() override;
};

// Drops baby dragons from above the view.
class obj_bdragon_spawner final : public MonsterSpawner {
  void placeMonster() override;
};

// Makes blooms sprout in a puff of blue dust, facing the middle of the view.
class obj_bloom_spawner final : public MonsterSpawner {
  void placeMonster() override;

  Vec2 spot_;
  bool onTheLeft_ = false;
  Timer sproutTimer{this, [this] { bring<m_bloom>(spot_, onTheLeft_); }};
};

// One who waits for a wave of ghost minions to be over.
class GhostMaster {
 public:
  virtual void minionWaveEnded() = 0;

 protected:
  ~GhostMaster() = default;
};

// Sends ghost minions up from under the floor, and tells every ghost master when it is done.
class obj_ghostminion_spawner final : public MonsterSpawner {
  void placeMonster() override;
  void finished() override { send(&GhostMaster::minionWaveEnded); }
};

}  // namespace drel
