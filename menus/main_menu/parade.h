#pragma once

#include <concepts>

#include "foes/spawners/spawners.h"

namespace drel {

// Whole seconds, both ends included, of which one is drawn at random each time.
struct SecondsBetween {
  int low;
  int high;
};

// How many walkers a spawner of the parade brings, and how soon.
struct ParadePace {
  int walkers;
  SecondsBetween first;  // from the menu's opening
  SecondsBetween then;   // from one walker to the next
};

// An unseen source of the monsters that walk across the main menu. There is nobody there to
// fight them, and no director to hold them back.
class ParadeSpawner : public MonsterSpawner {
 protected:
  explicit ParadeSpawner(ParadePace pace) : pace_(pace) {}

  void create() override;
  bool maySpawn() const override { return true; }
  Frames nextDelay() override { return delay(pace_.then); }

  // Sends it along between the two rows of trees.
  static void lead(p_bads& walker) { walker.depth = depths::parade; }

 private:
  Frames delay(SecondsBetween range) const;

  ParadePace pace_;
};

// Raises slimes from under the path at the left, which then crawl off to the right.
class obj_mm_spawner final : public ParadeSpawner {
 public:
  obj_mm_spawner() : ParadeSpawner({1000, {1, 2}, {5, 9}}) {}

 private:
  void placeMonster() override { lead(bring<m_slime>(position, true)); }
};

// Sends one kind of monster in from either end of the path, at random.
template <class Walker>
class ParadeFromEitherSide : public ParadeSpawner {
 protected:
  using ParadeSpawner::ParadeSpawner;

 private:
  void placeMonster() override {
    Walker& walker = bringFromEitherSide<Walker>();
    lead(walker);
    // A crawler stays as it came in, walking straight on: with nobody to sting, it would only
    // stop and fire at the air.
    if constexpr (std::derived_from<Walker, p_bads_crawling>) walker.passThrough();
  }
};

// Orcs, which march and charge by turns.
class obj_mm_orc_spawner final : public ParadeFromEitherSide<m_orc> {
 public:
  obj_mm_orc_spawner() : ParadeFromEitherSide({2000, {3, 4}, {5, 15}}) {}
};

// Scorpions, now and then.
class obj_mm_scorp_spawner final : public ParadeFromEitherSide<m_scorpion> {
 public:
  obj_mm_scorp_spawner() : ParadeFromEitherSide({2000, {10, 15}, {10, 20}}) {}
};

// Pirates, the most frequent of the parade.
class obj_mm_pirate_spawner final : public ParadeFromEitherSide<m_pirate> {
 public:
  obj_mm_pirate_spawner() : ParadeFromEitherSide({2000, {5, 8}, {4, 8}}) {}
};

// Ninjas, seldom, and gone in a dash.
class obj_mm_ninja_spawner final : public ParadeFromEitherSide<m_ninja> {
 public:
  obj_mm_ninja_spawner() : ParadeFromEitherSide({2000, {15, 20}, {15, 30}}) {}
};

// Where the four that come from either side stand: past the right end of the menu, above the path.
inline constexpr Vec2 paradeEntrance = scaled(1152, 500);

}  // namespace drel
