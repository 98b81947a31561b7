#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/family.h"
#include "runtime/input.h"
#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/sparks.h"

namespace drel {

// Owns the instances and runs them, one tick at a time.
class World {
 public:
  // `viewSize` is how much of the room the camera shows.
  World(Platform& host, Vec2 viewSize);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  virtual ~World();

  void tick();

  // Ends this room and has `build` make the next, in this tick just before it is drawn.
  void changeRoom(std::function<void()> build) { nextRoom_ = std::move(build); }

  void endGame() { input.quitRequested = true; }
  bool hasEnded() const { return input.quitRequested; }

  // Makes an instance from its constructor's arguments and runs its `create`.
  template <class T, class... Args>
  T& spawn(Vec2 at, Args&&... args) {
    return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...), at));
  }

  // A family is any class that instances derive from, be it only an interface.
  template <class T>
  Members<T> all() {
    static constexpr auto cast = +[](Instance& one) -> void* { return dynamic_cast<T*>(&one); };
    return Members<T>(family(&cast));
  }
  // The oldest member, or null.
  template <class T>
  T* find() {
    const auto first = all<T>().begin();
    return first == std::default_sentinel ? nullptr : &*first;
  }
  template <class T>
  int count() {
    int total = 0;
    for ([[maybe_unused]] T& member : all<T>()) ++total;
    return total;
  }
  template <class T>
  void destroyAll() {
    for (T& member : all<T>()) member.destroy();
  }
  // Gives a command to every member of the family that declares it; to nobody if there is none.
  template <class T, class... Params, class... Args>
  void send(void (T::*command)(Params...), const Args&... args) {
    for (T& member : all<T>()) (member.*command)(args...);
  }

  Vec2 viewCorner() const { return {view.left, view.top}; }
  void moveViewTo(double left) { view = Box::from({left, view.top}, view.size()); }
  Vec2 toRoom(Vec2 onScreen) const;
  Vec2 toScreen(Vec2 inRoom) const;

  Platform& platform;
  Input input;
  Random random;
  Sparks sparks;
  std::unique_ptr<Font> font;  // that canvases write with
  Box view;                    // the part of the room that the camera shows
  Box roomBounds;              // the view's first place, unless the room sets more

 protected:
  virtual void afterTick() {}

 private:
  friend class Instance;
  template <class>
  friend class Ref;
  // The address of a family's cast names the family.
  using FamilyKey = void* (*const*)(Instance&);

  Instance& add(std::unique_ptr<Instance> made, Vec2 at);
  void retire(Instance& instance);
  Family& family(FamilyKey key);

  template <class Handler>
  void forEachActive(Handler handler);
  void runMouse();
  void enterNextRoom();
  void draw();
  void freeTheDead();

  std::vector<std::unique_ptr<Instance>> instances_;  // oldest first
  std::size_t active_ = 0;                            // how many were there when the tick began
  std::vector<Instance*> drawOrder_;
  std::unordered_map<FamilyKey, Family> families_;
  std::vector<std::uint64_t> slots_;  // the serial number of each slot's living instance, or 0
  std::vector<std::uint32_t> freeSlots_;
  std::uint64_t lastSerial_ = 0;
  bool anyDead_ = false;
  std::function<void()> nextRoom_;
};

// A weak handle to an instance: it reads as none from the moment that the instance is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& instance);

  T* get() const { return world_ && world_->slots_[slot_] == serial_ ? instance_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // Destroys the instance if it is still there.
  void destroy() const;

 private:
  T* instance_ = nullptr;
  const World* world_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace drel
