#include "foes/foe.h"
#include "foes/spawner.h"
#include "stage/director.h"
#include "stage/level_controller.h"
#include "stage/player.h"
#include "tools/driver/bot.h"
#include "tools/gallery/scene.h"

namespace drel {
namespace {

// The bot at play in a stage or the arena, its hero never running out of health.
class Fight {
 public:
  explicit Fight(Scene& scene) : scene_(scene) { scene.dismissHowToPlay(); }

  void playUntil(const std::function<bool()>& condition, Frames limit) {
    bot_.playUntil(
        [&] {
          scene_.heal();
          return condition();
        },
        limit);
  }
  void playFor(Frames time) {
    playUntil([] { return false; }, time);
  }
  // Through the sections of a stage, each ended as soon as its first wave is due.
  void reachTheBoss() {
    playUntil(
        [&] {
          p_mobboss& clock = scene_.the<p_mobboss>();
          if (clock.CurrentStage <= sectionCount &&
              scene_.the<p_level_controller>().stage == clock.CurrentStage &&
              scene_.game.count<p_spawner>() > 0) {
            clock.advanceSection();
          }
          return bossCame();
        },
        120_s);
  }
  bool bossCame() {
    for (const p_bads& foe : scene_.game.all<p_bads>()) {
      if (foe.is_boss()) return true;
    }
    return false;
  }
  // Some seconds into the fight, once a boss shows itself whole and unhurt in the view, on the
  // floor if it is `grounded`.
  void shoot(const std::string& name, Frames into, bool grounded) {
    playFor(into);
    playUntil(
        [&] {
          const Box view = scene_.game.view;
          for (const p_bads& foe : scene_.game.all<p_bads>()) {
            const Box body = foe.box();
            const bool onFloor = body.bottom > floorY - 4 * scale;
            if (foe.is_boss() && foe.canhit && body.top > view.top && (onFloor || !grounded)) {
              return true;
            }
          }
          return false;
        },
        10_s);
    scene_.shoot(name);
  }

 private:
  Scene& scene_;
  Bot bot_{scene_};
};

template <int stage, Hero hero, int secondsIn>
void bossFight(Scene& scene) {
  constexpr bool flies = stage == 2 || stage == 4 || stage == 8;
  constexpr const char* names[]{"slime_king", "ghost_boss", "spider_boss", "imp",
                                "captain",    "cat_lady",   "white_ninja", "dragon_boss"};
  scene.enterStage(stage, hero);
  Fight fight(scene);
  fight.reachTheBoss();
  fight.shoot(names[stage - 1], seconds(secondsIn), !flies);
}

void arena(Scene& scene) {
  scene.enterArena(Hero::ninja);
  Fight fight(scene);
  fight.playUntil([&] { return fight.bossCame(); }, 20_s);
  fight.shoot("arena", 4_s, true);
}

}  // namespace

Scripts bossScripts() {
  return {bossFight<1, Hero::hero, 5>, bossFight<2, Hero::mage, 4>,   bossFight<3, Hero::ninja, 6>,
          bossFight<4, Hero::hero, 4>, bossFight<5, Hero::mage, 6>,   bossFight<6, Hero::ninja, 5>,
          bossFight<7, Hero::hero, 6>, bossFight<8, Hero::dragon, 5>, arena};
}

}  // namespace drel
