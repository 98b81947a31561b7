#pragma once

#include <cstdint>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/media.h"
#include "runtime/timer.h"
#include "runtime/world.h"

namespace drel {

// Collision handlers run pass by pass, so that who wins a tie does not depend on who is older.
enum class CollisionPass { first, second, last };

// One thing in the room. An object type derives from it and overrides the handlers that it needs.
class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // Marks the instance dead, runs `destroyed` once and destroys its parts. Its memory stays valid
  // to the end of the tick, so a handler may destroy its own instance and go on.
  void destroy();
  bool alive() const { return alive_; }
  // Whether the mouse handlers reach it, visible or not.
  bool takesClicks() const { return clickable; }
  bool lastsThroughRooms() const { return persistent; }

  // Makes another instance a part of this one: it is destroyed, hidden and shown with it.
  template <class T>
  T& own(T& part) {
    parts_.emplace_back(part);
    return part;
  }
  void setVisible(bool shown);

  // The collision mask as it stands in the room; empty without a sprite.
  Box box() const {
    const Sprite* shape = mask ? mask : sprite;
    return (shape ? shape->mask : Box{}).scaledBy(look.scale).movedBy(position);
  }
  // The size at which the sprite is drawn.
  Vec2 drawnSize() const;

  // Whether it would overlap `other`, were it moved by `offset`.
  bool meets(const Instance& other, Vec2 offset = {}) const {
    return box().movedBy(offset).overlaps(other.box());
  }
  // The first member of a family that it would overlap, were it moved by `offset`.
  template <class T>
  T* meets(Vec2 offset = {}) const {
    const Box moved = box().movedBy(offset);
    for (T& other : world_->all<T>()) {
      if (&other != this && moved.overlaps(other.box())) return &other;
    }
    return nullptr;
  }

  Vec2 position;
  Vec2 velocity;
  double gravity = 0;  // added to the downward speed every tick

  const Sprite* sprite = nullptr;
  const Sprite* mask = nullptr;  // whose mask to collide with, if not the sprite's
  Look look;
  double animationSpeed = 1;  // frames of the sprite per tick
  int depth = 0;              // the deeper is drawn first; of equals, the older
  bool visible = true;

 protected:
  // The handlers, in the order of a tick. A new instance runs `create` at once and is drawn in that
  // tick; the others begin with the next.
  virtual void create() {}
  virtual void beginStep() {}
  // Timers run here.
  virtual void readKeys() {}
  virtual void mousePress() {}
  virtual void mouseHold() {}
  virtual void mouseRelease() {}
  virtual void mouseLeave() {}
  virtual void step() {}
  // Gravity and velocity act here.
  virtual void collide() {}
  virtual void endStep() {}
  virtual void animationEnd() {}
  virtual void draw(Canvas& canvas);
  virtual void drawScreen(Canvas& /*canvas*/) {}

  virtual void destroyed() {}
  virtual void roomStart() {}
  // Whatever is not persistent and still lives after this is dropped without `destroyed`.
  virtual void roomEnd() {}

  World& world() const { return *world_; }
  Random& random() const { return world_->random; }

  template <class T, class... Args>
  T& spawn(Vec2 at, Args&&... args) const {
    return world_->spawn<T>(at, std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  T& spawnPart(Vec2 at, Args&&... args) {
    return own(spawn<T>(at, std::forward<Args>(args)...));
  }
  template <class T>
  T* find() const {
    return world_->find<T>();
  }
  template <class T, class... Params, class... Args>
  void send(void (T::*command)(Params...), const Args&... args) const {
    world_->send(command, args...);
  }

  // Calls `touch` with each other member of a family that it overlaps, for as long as it lives.
  template <class T, class Touch>
  void forEachTouching(Touch touch) {
    for (T& other : world_->all<T>()) {
      if (alive_ && &other != this && meets(other)) touch(other);
    }
  }

  // If this tick's motion has carried it into a solid family, takes that motion back (steps that
  // the instance made by itself stay), closes at most `reach` of the gap and stops its fall. The
  // motion taken back is what its speed moved it, even if a collision has changed the speed since.
  template <class Solid>
  bool landOn(double reach) {
    const Solid* solid = meets<Solid>();
    if (solid) backOutOf(*solid, reach);
    return solid != nullptr;
  }

  // Plays a sprite from its first frame.
  void show(const Sprite& shown);
  void stopOnFrame(int frame);
  void stopOnLastFrame() { stopOnFrame(sprite->frames - 1); }
  void mirror() { look.scale.x = -look.scale.x; }

  bool outsideView() const { return !box().overlaps(world_->view); }
  bool outsideRoom() const { return !box().overlaps(world_->roomBounds); }

  void holdTimers();
  void cancelTimers();

  bool persistent = false;  // lives on through room changes
  bool clickable = false;   // gets the mouse handlers, visible or not
  CollisionPass collisionPass = CollisionPass::last;

 private:
  friend class World;
  friend class Timer;
  template <class>
  friend class Ref;

  void countTimersDown();
  void runDueTimers();
  void move();
  void forgetMotion() { moved_ = {}; }
  void animate();
  void backOutOf(const Instance& solid, double reach);

  World* world_ = nullptr;
  Vec2 moved_;  // by its speed in this tick, until a landing takes it back
  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
  bool alive_ = true;
  bool hovered_ = false;
  std::vector<Timer*> timers_;
  std::vector<Ref<Instance>> parts_;
};

template <class T>
Ref<T>::Ref(T& instance)
    : instance_(&instance),
      world_(static_cast<const Instance&>(instance).world_),
      slot_(static_cast<const Instance&>(instance).slot_),
      serial_(static_cast<const Instance&>(instance).serial_) {}

template <class T>
void Ref<T>::destroy() const {
  if (T* instance = get()) instance->destroy();
}

}  // namespace drel
