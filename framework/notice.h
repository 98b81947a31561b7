#pragma once

#include <string>

#include "framework/object.h"

namespace drel {

// A short message near the top of the screen. One shows at a time; the others wait.
class objUnlocked final : public Object {
 public:
  static constexpr Vec2 usualPlace{roomW / 2, 256};  // in the view
  static constexpr int goldLost = 11;

  static constexpr int plainMessage = -1;

  // Its creator sets these right after making it.
  int ach = 0;  // a record's number, `goldLost`, or 0 or `plainMessage` for a plain message
  std::string what;
  std::string mid = " ";
  std::string unlocked;
  Colour color = colours::white;

 private:
  void create() override;
  void endStep() override;
  void draw(Canvas& canvas) override;

  bool isRecord() const { return ach >= 1 && ach <= recordCount; }
  void showIfNoneShows();
  void loadIcon();
  void startReward();
  void sprayDrop();
  void fade();

  Picture box_;
  Picture icon_;
  double lastx = 0;
  int lootCount = 0;
  Timer fadeTimer{this, [this] { fade(); }};
  Timer waitTimer{this, [this] { showIfNoneShows(); }};
  Timer fountainTimer{this, [this] { sprayDrop(); }};
  Timer rewardTimer{this, [this] { startReward(); }};
  Timer iconTimer{this, [this] { loadIcon(); }};
};

// A notice with nothing but a message, `offset` from the top-left corner of the view.
objUnlocked& scpLockedPrompt(Game& game, std::string message,
                             Vec2 offset = objUnlocked::usualPlace);
// Tells that the boss of a stage is still locked.
void scpLockedBoss(Game& game, int stage);
// Tells that a stage is now open.
void announceStageUnlocked(Game& game, int stage);

}  // namespace drel
