/*
 * Runs the game tick by tick: the active instances go through one phase together before the next
 * begins, then come a pending room change, the drawing and the freeing of the dead. Handlers may
 * make and destroy instances midway, because retiring one only marks it and the memory is released
 * between loops. Each slot holds the serial number of its present tenant, which is how a `Ref`
 * learns that its instance is gone. Families and the draw list keep plain pointers into the
 * instances, so they are purged along with them.
 */
#include "runtime/world.h"

#include <algorithm>

#include "runtime/instance.h"

namespace drel {

World::World(Platform& host, Vec2 viewSize)
    : platform(host), view(Box::from({}, viewSize)), roomBounds(view) {}

World::~World() = default;

// Goes by index, since a handler that spawns may reallocate `instances_`. Newcomers lie past
// `active_` and are passed over.
template <class Handler>
void World::forEachActive(Handler handler) {
  for (std::size_t i = 0; i < active_; ++i) {
    if (instances_[i]->alive_) handler(*instances_[i]);
  }
}

void World::tick() {
  platform.pollEvents(input);
  // Instances made from here on wait for the next tick to step, but `draw` already includes them.
  active_ = instances_.size();

  forEachActive([](Instance& one) { one.beginStep(); });
  // All count before any fires, so a timer that a handler sets runs its full time.
  forEachActive([](Instance& one) { one.countTimersDown(); });
  forEachActive([](Instance& one) { one.runDueTimers(); });
  forEachActive([](Instance& one) { one.readKeys(); });
  runMouse();
  forEachActive([](Instance& one) { one.step(); });
  forEachActive([](Instance& one) { one.move(); });
  // A pass ends for all before the next starts, so later passes see whatever the earlier ones
  // moved.
  for (const auto pass : {CollisionPass::first, CollisionPass::second, CollisionPass::last}) {
    forEachActive([pass](Instance& one) {
      if (one.collisionPass == pass) one.collide();
    });
  }
  forEachActive([](Instance& one) { one.endStep(); });
  forEachActive([](Instance& one) {
    one.forgetMotion();
    one.animate();
  });

  if (nextRoom_) enterNextRoom();
  draw();
  freeTheDead();
  input.endTick();
  afterTick();
}

void World::runMouse() {
  const Mouse& mouse = input.mouse;
  const Vec2 cursor = toRoom(mouse.position);
  const bool onScreen = view.contains(cursor);

  // Who is under the cursor is settled first: a handler may move, make or destroy buttons.
  std::vector<Instance*> left;
  forEachActive([&](Instance& one) {
    const bool hovered = one.clickable && onScreen && one.box().contains(cursor);
    // `exchange` stores the new state and yields the old: only true before and false now counts as
    // leaving.
    if (std::exchange(one.hovered_, hovered) && !hovered) left.push_back(&one);
  });
  const auto deliver = [this](bool happened, void (Instance::*handler)()) {
    if (!happened) return;
    forEachActive([handler](Instance& one) {
      if (one.hovered_) (one.*handler)();
    });
  };

  // The pointers still hold, as nothing is freed before the mouse is done, but an earlier handler
  // may have killed one.
  for (Instance* one : left) {
    if (one->alive_) one->mouseLeave();
  }
  deliver(mouse.pressed(MouseButton::left), &Instance::mousePress);
  deliver(mouse.held(MouseButton::left), &Instance::mouseHold);
  deliver(mouse.released(MouseButton::left), &Instance::mouseRelease);
}

void World::enterNextRoom() {
  // Emptied first, so that a change asked for by `roomEnd`, `build` or `roomStart` stays pending
  // for the next tick.
  const auto build = std::exchange(nextRoom_, nullptr);
  active_ = instances_.size();
  forEachActive([](Instance& one) { one.roomEnd(); });
  for (const auto& one : instances_) {
    if (one->alive_ && !one->persistent) retire(*one);
  }
  freeTheDead();
  sparks.clear();
  input.clearTouchAreas();
  roomBounds = view = Box::from({}, view.size());

  build();
  // Counts again to take in what `build` has made; persistent instances get `roomStart` too.
  active_ = instances_.size();
  forEachActive([](Instance& one) { one.roomStart(); });
  // Read side by side now, rather than one after another as the first frame reaches them.
  forEachActive([this](Instance& one) {
    if (one.visible && one.sprite) platform.video().prefetch(*one.sprite);
  });
}

void World::draw() {
  // Greater depth is drawn first and so lies behind. Serial numbers settle ties, oldest first,
  // which fixes the order although the sort is not stable.
  const auto drawnEarlier = [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->serial_ < b->serial_;
  };
  if (!std::ranges::is_sorted(drawOrder_, drawnEarlier)) {
    std::ranges::sort(drawOrder_, drawnEarlier);
  }
  const std::size_t count = drawOrder_.size();  // a draw handler may add to the list
  const auto drawAll = [&](Canvas& canvas, void (Instance::*handler)(Canvas&)) {
    for (std::size_t i = 0; i < count; ++i) {
      if (drawOrder_[i]->alive_ && drawOrder_[i]->visible) (drawOrder_[i]->*handler)(canvas);
    }
  };

  Video& video = platform.video();
  video.beginFrame();
  Canvas room(video, view, font.get());
  drawAll(room, &Instance::draw);
  sparks.drawAndAge(room);
  Canvas screen(video, Box::from({}, screenSize), font.get());
  drawAll(screen, &Instance::drawScreen);
  video.endFrame();
}

Instance& World::add(std::unique_ptr<Instance> made, Vec2 at) {
  Instance& instance = *instances_.emplace_back(std::move(made));
  // With no slot to reuse, one is appended: if there are 3, the new index is 3.
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.push_back(0);
  }
  instance.world_ = this;
  instance.slot_ = freeSlots_.back();
  freeSlots_.pop_back();
  // Serials start at 1 and are not reused, so 0 can mark an empty slot, and an old `Ref` to a
  // reused slot no longer matches.
  slots_[instance.slot_] = instance.serial_ = ++lastSerial_;
  instance.position = at;

  drawOrder_.push_back(&instance);
  for (auto& [key, kin] : families_) {
    if (void* member = kin.cast(instance)) kin.members.push_back({&instance.alive_, member});
  }
  // Comes last, when the slot, families and draw list already know the instance, so `create` may
  // spawn or search.
  instance.create();
  return instance;
}

// For a living instance only: a second call would list its slot as free twice, and two instances
// would share it.
void World::retire(Instance& instance) {
  instance.alive_ = false;
  slots_[instance.slot_] = 0;
  freeSlots_.push_back(instance.slot_);
  anyDead_ = true;
}

// The instances go last, because the other lists read `alive_` through pointers into them.
void World::freeTheDead() {
  if (!std::exchange(anyDead_, false)) return;
  for (auto& [key, kin] : families_) {
    std::erase_if(kin.members, [](const Family::Member& member) { return !*member.alive; });
  }
  std::erase_if(drawOrder_, [](const Instance* one) { return !one->alive_; });
  std::erase_if(instances_, [](const auto& one) { return !one->alive_; });
}

// A family is gathered when it is first asked for, and kept up to date from then on.
Family& World::family(FamilyKey key) {
  const auto [entry, isNew] = families_.try_emplace(key);
  Family& kin = entry->second;
  if (isNew) {
    kin.cast = *key;
    for (const auto& one : instances_) {
      if (void* member = kin.cast(*one)) kin.members.push_back({&one->alive_, member});
    }
  }
  return kin;
}

// If the view is half as wide as the screen, a screen x of 100 lies 50 to the right of the view's
// corner. `toScreen` is the inverse.
Vec2 World::toRoom(Vec2 onScreen) const {
  const Scale zoom{view.size().x / screenSize.x, view.size().y / screenSize.y};
  return viewCorner() + zoom.of(onScreen);
}

Vec2 World::toScreen(Vec2 inRoom) const {
  const Scale zoom{screenSize.x / view.size().x, screenSize.y / view.size().y};
  return zoom.of(inRoom - viewCorner());
}

}  // namespace drel
