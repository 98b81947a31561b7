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
// in the air. The hero cannot be hurt, so that nothing ends it. A crowd above 1 keeps the
// fountain going until the room holds that many times the instances, to show how the tick grows.
class BusyStage {
 public:
  explicit BusyStage(int crowd = 1) {
    driver.enterStage(8);
    // Until the director holds the waves back, or a good while has passed.
    for (int tick = 0; tick < 120 * 30 && driver.game.find<p_mobboss>()->maySpawn; ++tick) {
      keepGoing();
    }
    fountain();
    topUp(crowd * driver.game.count<Instance>());
  }

  void keepGoing() {
    p_player& hero = driver.the<p_player>();
    hero.invuln = true;
    hero.canhit = false;
    driver.tick();
  }
  // Sprays until the room holds `wanted` instances, or gives up if the loot will not pile so high.
  void topUp(int wanted) {
    for (int spray = 0; spray < 1000 && driver.game.count<Instance>() < wanted; ++spray) fountain();
  }
  void fountain() {
    const Vec2 above = driver.the<p_player>().position - Vec2{0, 200};
    for (int drop = 0; drop < 40; ++drop)
      driver.the<p_level_controller>().sprayReward(above, false);
  }

  HeadlessPlatform platform{textsFolder()};
  Driver driver{platform};
};

// The argument is the crowd: 1 for the game as played, 10 for ten times its instances.
void busyStageTick(benchmark::State& state) {
  BusyStage stage(static_cast<int>(state.range(0)));
  const int crowd = stage.driver.game.count<Instance>();
  int ticks = 0;
  double counted = 0;
  int counts = 0;
  // The loop variable only counts the rounds of the measurement.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    stage.keepGoing();
    // Loot is gathered and fades fast, so the crowd is topped up often, outside the timing.
    if (++ticks % 10 == 0) {
      state.PauseTiming();
      counted += stage.driver.game.count<Instance>();
      ++counts;
      if (ticks % 60 == 0) stage.fountain();
      stage.topUp(crowd);
      state.ResumeTiming();
    }
  }
  // The crowd as the ticks found it, on average.
  state.counters["instances"] = counts ? counted / counts : crowd;
  state.counters["sprites"] = static_cast<double>(stage.platform.screen.sprites.size());
}
BENCHMARK(busyStageTick)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drel

BENCHMARK_MAIN();
