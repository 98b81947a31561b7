/*
 * Carries out an instance's life within a tick: timers, motion, landing, animation and
 * destruction. `move` notes the motion that it applied, and `backOutOf` uses that note to undo it.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace drel {

Timer::Timer(Instance* owner, std::function<void()> handler) : handler_(std::move(handler)) {
  owner->timers_.push_back(this);
}

void Instance::destroy() {
  if (!alive_) return;
  world_->retire(*this);
  destroyed();
  // The list is emptied before the loop, so a handler that adds parts cannot disturb it.
  for (const Ref<Instance>& part : std::exchange(parts_, {})) part.destroy();
}

void Instance::setVisible(bool shown) {
  visible = shown;
  for (const Ref<Instance>& part : parts_) {
    if (part) part->setVisible(shown);
  }
}

Vec2 Instance::drawnSize() const {
  return sprite ? sprite->bounds().scaledBy(look.scale).size() : Vec2{};
}

void Instance::draw(Canvas& canvas) {
  if (sprite) canvas.draw(*sprite, position, look);
}

void Instance::show(const Sprite& shown) {
  sprite = &shown;
  look.frame = 0;
}

void Instance::stopOnFrame(int frame) {
  look.frame = frame;
  animationSpeed = 0;
}

void Instance::holdTimers() {
  for (Timer* timer : timers_) timer->hold();
}

void Instance::cancelTimers() {
  for (Timer* timer : timers_) timer->cancel();
}

void Instance::countTimersDown() {
  for (Timer* timer : timers_) {
    if (timer->left_ > 0) --timer->left_;
  }
}

void Instance::runDueTimers() {
  for (Timer* timer : timers_) {
    // A handler that destroys the instance keeps its remaining timers from running.
    if (timer->left_ != 0 || !alive_) continue;
    // Cancelled before the handler runs, so the handler can set the timer again.
    timer->cancel();
    timer->handler_();
  }
}

void Instance::move() {
  // Speed changes first: from rest with gravity 0.5, the first tick moves 0.5, the second 1.
  velocity.y += gravity;
  moved_ = velocity;
  position += moved_;
}

void Instance::animate() {
  if (!sprite || animationSpeed == 0) return;
  look.frame += animationSpeed;
  const double length = sprite->frames;
  if (look.frame >= 0 && look.frame < length) return;
  // Wraps both ways: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5.
  look.frame -= length * std::floor(look.frame / length);
  // A frame a hair below the first wraps to one that would round up to past the last.
  if (look.frame >= length) look.frame = std::nextafter(length, 0.0);
  animationEnd();
}

void Instance::backOutOf(const Instance& solid, double reach) {
  // Clears the note, so a second landing in the tick takes nothing back.
  position -= std::exchange(moved_, {});
  // Negative for one that was made inside the solid, which so comes to stand on top of it.
  const double gap = solid.box().top - box().bottom;
  // With a reach of 5, a gap of 3 closes fully, one of 8 by 5.
  position.y += std::min(gap, reach);
  velocity.y = 0;
}

}  // namespace drel
