#pragma once

#include "foes/foe.h"
#include "stage/arena.h"
#include "tests/player/stage_hero.h"

namespace drel {

// A foe that stays where it is put, in the air too, and takes what comes, so that a test can count
// the hits.
class Target final : public p_bads {
 public:
  explicit Target(double health = 100) { h = health; }

  // How many hits it has taken.
  int hits = 0;

 private:
  void create() override {
    p_bads::create();
    wear({&spr_slime_walk_hd, &spr_slime_walk_hd, &spr_slime_hit_hd, &spr_slime_death_hd});
    endEntry();
  }
  void step() override {}
  void takeHit() override {
    ++hits;
    p_bads::takeHit();
  }
};

// A stage with one hero standing on its floor and no waves, so that a test brings its own foes.
class HeroStage : public StageHero {
 public:
  explicit HeroStage(Hero hero, std::string_view gameKeys = "")
      : StageHero(gameKeys, hero, Gamepad::none, 10_frames) {}  // he lands

  // Holds the action key for that long, then lets it go for a tick.
  void press(Frames time = 1_frames) {
    game.input.setKey(Key::space, true);
    pass(time);
    game.input.setKey(Key::space, false);
    pass(1_frames);
  }
  // A target whose middle stands on the floor, this far ahead of the hero.
  Target& targetAhead(double distance, double health = 100) {
    constexpr double halfHeight = 48;
    return game.spawn<Target>({hero().position.x + distance, floorY - halfHeight}, health);
  }
  // Turns the hero to face left, as walking would.
  void faceLeft() {
    if (hero().face == 1) hero().turnAround();
  }
};

}  // namespace drel
