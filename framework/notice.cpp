/*
 * Notices queue up by themselves: each is created hidden and shows once no other is visible. It
 * then stands for `showtime`, fades for a second and destroys itself. A record's notice also plays
 * a fanfare and, on a running stage, sprays loot. The functions at the end spawn a notice and then
 * replace parts of its text.
 */
#include "framework/notice.h"

#include "framework/records.h"
#include "framework/running_stage.h"
#include "framework/ui/text.h"

namespace drel {
namespace {

constexpr Frames showtime = 2.5_s;
// A drop comes every 2 frames, so half the frames of `showtime` make the spray last about as long;
// 150 frames would give 75 drops.
constexpr int lootSpawn = showtime.whole() / 2;

}  // namespace

void objUnlocked::create() {
  depth = depths::notice;
  sprite = &spr_gold;  // runs the animation of the gold-lost icon
  animationSpeed = 0.25;
  what = localizedString("stage");
  unlocked = localizedString("unlocked");
  lastx = game().view.left;
  box_ = load(pic_unlocked);
  // The caller sets `ach` only after the spawn, so the icon is chosen a frame later.
  iconTimer.set(1_frames);
  visible = false;
  showIfNoneShows();
}

void objUnlocked::showIfNoneShows() {
  for (const objUnlocked& notice : game().all<objUnlocked>()) {
    // Hidden notices do not block one another; the first to try after the visible one has gone
    // takes its place.
    if (notice.visible) return waitTimer.set(5_frames);
  }
  visible = true;
  fadeTimer.set(showtime);
  rewardTimer.set(3_frames);
}

void objUnlocked::loadIcon() {
  // `ach` counts records from 1, so 3 means `records[2]`.
  if (isRecord()) icon_ = load(*records[ach - 1].picture);
}

void objUnlocked::startReward() {
  if (!isRecord()) return;
  fxPlay(snd_fanfare);
  if (auto* stage = find<RunningStage>()) {
    stage->protectHero();
    fountainTimer.set(1_frames);
  }
}

void objUnlocked::sprayDrop() {
  const bool last = ++lootCount >= lootSpawn;
  send(&RunningStage::sprayReward, position, last);
  if (!last) fountainTimer.set(2_frames);
}

void objUnlocked::fade() {
  if (look.alpha <= 0) return destroy();
  look.alpha -= perFrame(1, 1_s);
  // Sets itself again each frame until the alpha is used up.
  fadeTimer.set(1_frames);
}

void objUnlocked::endStep() {
  // Moves along with the camera: if the view's left edge goes from 100 to 130, the notice shifts
  // by 30.
  position.x += game().view.left - std::exchange(lastx, game().view.left);
}

void objUnlocked::draw(Canvas& canvas) {
  if (!box_) return;
  canvas.draw(box_, position - scaled(284, 45), {.scale = {2.15, 0.8}});
  const Vec2 iconPlace = position - scaled(265, 0);
  canvas.draw(icon_, iconPlace);
  if (ach == goldLost) canvas.draw(spr_gold, iconPlace, {.frame = look.frame});
  draw_text_drop_auto(
      canvas, position, what + mid + unlocked,
      {.shadow = colours::darkGrey, .colour = color, .size = 1.5, .alpha = look.alpha},
      456 * scale);
}

objUnlocked& scpLockedPrompt(Game& game, std::string message, Vec2 offset) {
  auto& notice = game.spawn<objUnlocked>(game.viewCorner() + offset);
  notice.ach = objUnlocked::plainMessage;
  notice.what.clear();
  notice.mid = std::move(message);
  notice.unlocked.clear();
  return notice;
}

void scpLockedBoss(Game& game, int stage) {
  scpLockedPrompt(game, withNumber(game.texts.localizedString("qd4"), stage));
}

void announceStageUnlocked(Game& game, int stage) {
  auto& notice = game.spawn<objUnlocked>({game.view.centre().x, 256 * scale});
  // `create` has already filled in the words on either side, so only the number is set, with its
  // own spaces.
  notice.mid = " " + std::to_string(stage) + " ";
}

}  // namespace drel
