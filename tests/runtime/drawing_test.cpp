#include "tests/runtime/test_world.h"

namespace drel {
namespace {

TEST(Canvas, ShowsTheViewAcrossTheScreenAndLeavesOutWhatLiesOutsideIt) {
  RecordingVideo video;
  const auto font = video.loadFont("any.ttf", 20);
  // Half the screen's size, so everything is drawn twice as large.
  Canvas canvas(video, Box::from({100, 0}, screenSize / 2), font.get());

  canvas.draw(square, {200, 100}, {.frame = 5.7, .alpha = 1.5});
  canvas.draw(square, {2000, 100});                 // out of the view
  canvas.draw(square, {2000, 100}, {.angle = 45});  // turned: not worth measuring
  canvas.draw(square, {200, 100}, {.alpha = 0});
  canvas.draw(square, {200, 100}, {.scale = {0, 1}});
  canvas.draw(square, {95, 100});  // only its edge is in the view
  ASSERT_EQ(video.sprites.size(), 3u);
  const auto& drawn = video.sprites.front();
  EXPECT_EQ(drawn.at, (Vec2{200, 200}));
  EXPECT_EQ(drawn.look.scale, Scale(2));
  EXPECT_EQ(drawn.look.frame, 1);
  EXPECT_EQ(drawn.look.alpha, 1);
  EXPECT_EQ(video.sprites[1].look.angle, 45);
  EXPECT_EQ(video.sprites[2].at, (Vec2{-10, 200}));

  canvas.fill(Box::from({100, 10}, {50, 20}), colours::red);
  ASSERT_EQ(video.boxes.size(), 1u);
  EXPECT_EQ(video.boxes.front().box, (Box{0, 20, 100, 60}));
}

TEST(Canvas, BreaksTextIntoLinesAtHashesAndCentresTheBlock) {
  RecordingVideo video;
  const auto font = video.loadFont("any.ttf", 20);
  Canvas canvas(video, Box::from({}, screenSize), font.get());

  // Lines are 22 apart at this size; the empty one keeps its place.
  canvas.write("one##three", {300, 200}, {.align = Align::left});
  ASSERT_EQ(video.lines.size(), 2u);
  EXPECT_EQ(video.lines[0].text, "one");
  EXPECT_DOUBLE_EQ(video.lines[0].at.y, 178);
  EXPECT_EQ(video.lines[1].text, "three");
  EXPECT_DOUBLE_EQ(video.lines[1].at.y, 222);
  EXPECT_EQ(video.lines[1].look.align, Align::left);
  EXPECT_EQ(canvas.textWidth("ab#abcd"), 40);

  canvas.write("hidden", {300, 200}, {.alpha = 0});
  Canvas(video, Box::from({}, screenSize), nullptr).write("no font", {300, 200}, {});
  EXPECT_EQ(video.lines.size(), 2u);
}

// Draws itself in the room and a bar on the screen's layer.
class Panel final : public Instance {
 public:
  Panel() { sprite = &square; }

 private:
  void drawScreen(Canvas& canvas) override { canvas.draw(slab, {960, 0}); }
};

TEST(Canvas, TheWorldDrawsInstancesThenSparksThenTheScreenLayer) {
  TestWorld t;
  t.world.sparks.sprite = &square;
  t.world.moveViewTo(1000);
  t.world.spawn<Panel>({1500, 500});
  t.world.sparks.burst({1600, 500}, SparkSize::small, colours::red);
  t.tick();

  const auto& drawn = t.platform.screen.sprites;
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].at, (Vec2{500, 500}));
  EXPECT_EQ(drawn[1].at, (Vec2{600, 500}));
  EXPECT_EQ(drawn[1].look.tint, colours::red);
  EXPECT_EQ(drawn[2].sprite, &slab);
  EXPECT_EQ(drawn[2].at, (Vec2{960, 0}));

  // A spark lives for a few frames only.
  t.tick(10);
  EXPECT_EQ(t.world.sparks.count(), 0u);
  EXPECT_EQ(t.platform.screen.sprites.size(), 2u);
}

}  // namespace
}  // namespace drel
