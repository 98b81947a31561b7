#include "tests/runtime/test_world.h"

namespace drel {
namespace {

struct Seen {
  bool pressed, held, released;
  bool operator==(const Seen&) const = default;
};

Seen seen(const Buttons<Key>& keys, Key key) {
  return {keys.pressed(key), keys.held(key), keys.released(key)};
}

TEST(Input, AKeyIsPressedHeldAndReleasedOnceEachEvenWithinOneTick) {
  TestWorld t;
  Input& input = t.world.input;
  const auto& keys = input.keys();

  input.setKey(Key::space, true);
  input.setKey(Key::space, true);  // the key repeats while held
  EXPECT_EQ(seen(keys, Key::space), (Seen{true, true, false}));
  t.tick();
  EXPECT_EQ(seen(keys, Key::space), (Seen{false, true, false}));
  input.setKey(Key::space, false);
  EXPECT_EQ(seen(keys, Key::space), (Seen{false, false, true}));
  t.tick();
  EXPECT_EQ(seen(keys, Key::space), (Seen{false, false, false}));

  // A tap too quick for a tick still counts whole.
  input.setKey(Key::enter, true);
  input.setKey(Key::enter, false);
  EXPECT_EQ(seen(keys, Key::enter), (Seen{true, true, true}));
  t.tick();
  EXPECT_EQ(seen(keys, Key::enter), (Seen{false, false, false}));
}

TEST(Input, FingersInATouchAreaHoldItsKeyAlongsideTheKeyboard) {
  TestWorld t;
  Input& input = t.world.input;
  const auto& keys = input.keys();
  input.addTouchArea(Box::from({0, 0}, {100, 100}), Key::left);
  input.addTouchArea(Box::from({200, 0}, {100, 100}), Key::right);

  input.moveFinger(1, {50, 50});
  input.moveFinger(2, {60, 60});
  EXPECT_EQ(seen(keys, Key::left), (Seen{true, true, false}));
  t.tick();
  input.liftFinger(1);  // the other finger still holds it
  EXPECT_TRUE(keys.held(Key::left));
  input.moveFinger(2, {250, 50});  // slides over to the other area
  EXPECT_EQ(seen(keys, Key::left), (Seen{false, false, true}));
  EXPECT_EQ(seen(keys, Key::right), (Seen{true, true, false}));

  // The keyboard's key and a finger on the same key: it is up only when both let go.
  t.tick();
  input.setKey(Key::right, true);
  input.liftFinger(2);
  EXPECT_TRUE(keys.held(Key::right));
  input.setKey(Key::right, false);
  EXPECT_FALSE(keys.held(Key::right));

  // The mouse is no finger.
  input.mouse.position = {50, 50};
  input.mouse.set(MouseButton::left, true);
  EXPECT_FALSE(keys.held(Key::left));
}

TEST(Input, LosingFocusLetsGoOfEverythingWithoutAClick) {
  TestWorld t;
  Input& input = t.world.input;
  input.addTouchArea(Box::from({0, 0}, {100, 100}), Key::left);
  input.moveFinger(1, {50, 50});
  input.setKey(Key::space, true);
  input.mouse.position = {50, 50};
  input.mouse.set(MouseButton::left, true);
  t.tick();

  input.loseFocus();
  EXPECT_FALSE(input.keys().held(Key::space));
  EXPECT_FALSE(input.keys().held(Key::left));
  EXPECT_FALSE(input.mouse.held(MouseButton::left));
  EXPECT_FALSE(input.mouse.released(MouseButton::left));
  // Nothing comes back of its own accord when the touch areas change.
  input.clearTouchAreas();
  EXPECT_FALSE(input.keys().pressed(Key::left));
  EXPECT_FALSE(input.keys().pressed(Key::space));
}

}  // namespace
}  // namespace drel
