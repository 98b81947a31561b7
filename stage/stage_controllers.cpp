/*
 * Builds a numbered stage for the quest and for the rampage. Each controller logs the start under
 * its own event name, then calls one shared routine, which lays down the scenery and spawns the
 * director that the base controller gets back. The modes differ around that routine: the quest may
 * change the hero first, and the rampage starts a timer with the fight.
 */
#include "stage/stage_controllers.h"

#include <array>

#include "framework/records.h"
#include "stage/stage_director.h"

namespace drel {
namespace {

constexpr std::array<std::array<const Sprite*, sectionCount>, stageCount> backdrops{{
    {&pic_1_1_hd, &pic_1_2_hd, &pic_1_3_hd},
    {&pic_2_1_hd, &pic_2_2_hd, &pic_2_3_hd},
    {&pic_3_1_hd, &pic_3_2_hd, &pic_3_3_hd},
    {&pic_4_1_hd, &pic_4_2_hd, &pic_4_3_hd},
    {&pic_5_1_hd, &pic_5_2_hd, &pic_5_3_hd},
    {&pic_6_1_hd, &pic_6_2_hd, &pic_6_3_hd},
    {&pic_7_1_hd, &pic_7_2_hd, &pic_7_3_hd},
    {&pic_8_1_hd, &pic_8_2_hd, &pic_8_3_hd},
}};

// A stage's scenery, one picture to a section.
class obj_level_background final : public Object {
 public:
  explicit obj_level_background(int stage) : stage_(stage) {}

 private:
  void create() override {
    depth = depths::backdrop;
    // Stages count from 1 and rows from 0, so stage 3 loads row 2.
    for (int i = 0; i < sectionCount; ++i) pictures_[i] = load(*backdrops[stage_ - 1][i]);
  }
  void draw(Canvas& canvas) override {
    for (int i = 0; i < sectionCount; ++i)
      canvas.draw(pictures_[i], {i * sectionWidth, 128 * scale});
  }

  int stage_;
  std::array<Picture, sectionCount> pictures_;
};

p_mobboss& setUpStage(Game& game) {
  // Level 8 plays stage 8, while level 9 falls back to stage 1. Scenery and director take the same
  // number, so they match.
  const int stage = game.level <= stageCount ? game.level : 1;
  game.spawn<obj_level_background>({}, stage);
  return game.spawn<StageDirector>({}, stage);
}

}  // namespace

void obj_level_controller::create() {
  // The swap precedes the base's create, so that whatever the base sets up sees the new hero.
  if (game().gamecharacter == Hero::dragon) game().gamecharacter = Hero::hero;
  p_level_controller::create();
}

p_mobboss& obj_level_controller::setUpMode() {
  game().logEvent("Load Quest",
                  {{"Level", game().level}, {"Character", static_cast<int>(game().gamecharacter)}});
  return setUpStage(game());
}

p_mobboss& obj_rampage_controller::setUpMode() {
  game().logEvent("Load Rampage", {{"Level", game().level}});
  return setUpStage(game());
}

void obj_rampage_controller::startFight() {
  p_level_controller::startFight();
  recordTimer.set(3.5_s);
}

void obj_rampage_controller::reportRampage() { send(&_achController::report, Deed::rampage, 1); }

}  // namespace drel
