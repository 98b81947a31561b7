// Measures the game's own work, headless: run `build/drel_bench`.

#include <benchmark/benchmark.h>

#include "runtime/headless/headless_platform.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "tools/driver/driver.h"

namespace drel {
namespace {

// The busiest moment of the game: stage 8 with as many foes as it allows and a loot fountain
// in the air. The hero cannot be hurt, so that nothing ends it.
class BusyStage {
 public:
  BusyStage() {
    driver.enterStage(8);
    // Until the director holds the waves back, or a good while has passed.
    for (int tick = 0; tick < 120 * 30 && driver.game.find<p_mobboss>()->maySpawn; ++tick) {
      keepGoing();
    }
    fountain();
  }

  void keepGoing() {
    p_player& hero = driver.the<p_player>();
    hero.invuln = true;
    hero.canhit = false;
    driver.tick();
  }
  void fountain() {
    const Vec2 above = driver.the<p_player>().position - Vec2{0, 200};
    for (int drop = 0; drop < 40; ++drop)
      driver.the<p_level_controller>().sprayReward(above, false);
  }

  HeadlessPlatform platform{textsFolder()};
  Driver driver{platform};
};

void busyStageTick(benchmark::State& state) {
  BusyStage stage;
  int ticks = 0;
  // The loop variable only counts the rounds of the measurement.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    stage.keepGoing();
    if (++ticks % 60 == 0) stage.fountain();
  }
  state.counters["instances"] = static_cast<double>(stage.driver.game.count<Instance>());
}
BENCHMARK(busyStageTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drel

BENCHMARK_MAIN();
