#include <string>

#include "foes/fire/enemy_fire.h"
#include "foes/monsters/shots.h"
#include "foes/monsters/skeletons.h"
#include "foes/spawners/spawners.h"
#include "stage/director.h"
#include "stage/player.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// Lets the stage run with the hero's hearts kept full.
void play(Scene& scene, Frames time) {
  for (int left = time.whole(); left > 0; --left) {
    scene.heal();
    scene.tick();
  }
}

// The first waves of a stage coming in, against its first backdrop.
template <int stage>
void firstWave(Scene& scene) {
  scene.enterStageToPlay(stage);
  play(scene, 9_s);
  scene.shoot("first_wave_" + std::to_string(stage));
}

// A stage with the director's own waves called off, and the fight banner gone.
void quietStage(Scene& scene, int stage) {
  scene.enterStageToPlay(stage);
  scene.waitFor<p_spawner>(5_s);
  scene.the<p_mobboss>().stopTimers();
  scene.game.destroyAll<p_spawner>();
  scene.game.destroyAll<p_bads>();
  play(scene, 3_s);
}

// Stops each foe where it stands, so that a row of them can be judged against the floor line and
// the backdrop. They still rise, fall and land as they would. At the end they may be hit again, so
// that none shows the flicker of a foe that has just been struck.
void holdStill(Scene& scene, Frames time) {
  for (int left = time.whole(); left > 0; --left) {
    for (p_bads& foe : scene.game.all<p_bads>()) foe.canhit = foe.canhit && foe.dying();
    scene.tick();
  }
  for (p_bads& foe : scene.game.all<p_bads>()) foe.canhit = !foe.dying();
}

template <class Monster>
p_bads& bring(Scene& scene, double x, double y) {
  return scene.game.spawn<Monster>({x, y});
}

// Every monster that walks, brought in as its spawner would bring it.
template <int stage>
void walkers(Scene& scene) {
  quietStage(scene, stage);
  // Beyond the section's right wall, but near enough that no skeleton crumbles.
  scene.the<p_player>().position.x = sectionWidth + 48 * scale;
  const double step = sectionWidth / 12;
  double x = step / 2;
  const auto next = [&] { return x += step; };
  const double below = 768 * scale;
  const double ground = floorY - 5 * scale;
  bring<m_slime>(scene, x, below);
  bring<m_ghostminion>(scene, next(), below);
  bring<m_scorpion>(scene, next(), 328 * scale).endEntry();
  bring<m_spider>(scene, next(), -96 * scale).endEntry();
  bring<m_orc>(scene, next(), ground - 96 * scale);
  bring<m_pirate>(scene, next(), ground - 96 * scale);
  bring<m_ninja>(scene, next(), ground - 96 * scale);
  bring<m_skel>(scene, next(), ground);
  bring<m_skel_bomb>(scene, next(), ground);
  bring<m_bloom>(scene, next(), floorY);
  bring<m_baby_dragon>(scene, next() + step / 2, -96 * scale);
  holdStill(scene, 60_frames);
  scene.game.pause = true;
  scene.shoot("walkers_" + std::to_string(stage));
}

// The flyers at their heights, the four shots, and the hazards that foes leave.
template <int stage>
void flyersAndFire(Scene& scene) {
  quietStage(scene, stage);
  Game& game = scene.game;
  const double step = sectionWidth / 9;
  bring<m_bat>(scene, 2 * step, 268 * scale);
  bring<m_bee>(scene, 3 * step, 400 * scale);
  bring<m_garg>(scene, 4 * step, 268 * scale);
  bring<m_ghost>(scene, 5 * step, 388 * scale);
  game.spawn<vfx_skel_bomb>({6 * step, 300 * scale}, 1);
  holdStill(scene, 12_frames);
  game.spawn<vfx_burning_bad>({7 * step, floorY});
  game.spawn<vfx_fireball_bad>({8 * step, 300 * scale}, -1, 20);
  game.spawn<vfx_fireball_bad>({6 * step, floorY - 100 * scale}, -1);
  // The stings live for only a few frames.
  bring<m_bee_stinger>(scene, 2 * step, floorY - 48 * scale);
  bring<m_bloom_stinger>(scene, 3 * step, floorY - 48 * scale);
  bring<m_scorp_stinger>(scene, 4 * step, floorY - 48 * scale);
  bring<m_spider_projectile>(scene, 5 * step, floorY - 48 * scale);
  holdStill(scene, 6_frames);
  game.pause = true;
  scene.shoot("flyers_and_fire_" + std::to_string(stage));
}

}  // namespace

Scripts foeScripts() {
  return {firstWave<1>,     firstWave<2>,     firstWave<3>,     firstWave<4>,
          firstWave<5>,     firstWave<6>,     firstWave<7>,     firstWave<8>,
          walkers<1>,       walkers<6>,       walkers<8>,       flyersAndFire<1>,
          flyersAndFire<6>, flyersAndFire<4>, flyersAndFire<3>, flyersAndFire<8>};
}

}  // namespace drel
