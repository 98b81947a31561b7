#include "runtime/sdl/sprite_store.h"

#include <gtest/gtest.h>

#include "runtime/frames.h"
#include "runtime/sdl/images.h"
#include "tools/driver/temp_folder.h"

namespace drel {
namespace {

constexpr Bitmap::Pixel red{0, 0, 255, 255};
constexpr Bitmap::Pixel blue{255, 0, 0, 255};

// A store over a folder of the test's own, drawing into a small picture in memory.
class Sprites : public testing::Test {
 public:
  Sprites() {
    // Two frames of 8 x 8: a red square of 2 x 2 in the first's middle, and all blue.
    Bitmap strip(16, 8);
    for (int y = 3; y < 5; ++y) {
      for (int x = 3; x < 5; ++x) strip.at(x, y) = red;
    }
    for (int y = 0; y < 8; ++y) {
      for (int x = 8; x < 16; ++x) strip.at(x, y) = blue;
    }
    EXPECT_TRUE(savePng(strip, folder_ / "strip.png"));
    folder_.write("broken.png", "not a picture at all");
  }
  ~Sprites() override {
    store_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  Sprites(const Sprites&) = delete;
  Sprites& operator=(const Sprites&) = delete;

 protected:
  SpriteStore& store() { return *store_; }
  SDL_Renderer& renderer() { return *renderer_; }
  Bitmap::Pixel shownAt(int x, int y) const {
    return static_cast<const Bitmap::Pixel*>(target_->pixels)[y * target_->w + x];
  }

  const Sprite strip{.name = "strip", .file = "strip.png", .frames = 2, .size = {8, 8}};
  const Sprite broken{.name = "broken", .file = "broken.png", .size = {8, 8}};
  const Sprite missing{.name = "missing", .file = "missing.png", .size = {8, 8}};

  TempFolder folder_;

 private:
  SDL_Surface* target_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, bitmapFormat);
  SDL_Renderer* renderer_ = SDL_CreateSoftwareRenderer(target_);
  std::unique_ptr<SpriteStore> store_ = std::make_unique<SpriteStore>(*renderer_, folder_.path());
};

TEST_F(Sprites, ComeFromTheirLoadingThreadsAsTheirFilesHoldThem) {
  ASSERT_TRUE(store().hold(strip));
  store().prefetch(strip);  // already on its way: changes nothing

  FrameImage* square = store().frame(strip, 0);
  ASSERT_NE(square, nullptr);
  // The empty border is left out, but for the margin that the edge fades out in.
  EXPECT_EQ(square->pixels(), (Vec2{6, 6}));
  EXPECT_EQ(square->part().left, 1.0 / 8);
  EXPECT_FALSE(square->isOpaque());

  FrameImage* full = store().frame(strip, 1);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->pixels(), (Vec2{8, 8}));
  EXPECT_TRUE(full->isOpaque());
  ASSERT_EQ(SDL_RenderCopy(&renderer(), full->textureFor(renderer(), {8, 8}), nullptr, nullptr), 0);
  EXPECT_EQ(shownAt(0, 0), blue);
  EXPECT_EQ(shownAt(7, 7), blue);

  store().release(strip);
  EXPECT_EQ(store().frame(strip, 0)->pixels(), (Vec2{6, 6})) << "read anew once let go";
}

TEST_F(Sprites, HoldAPictureThatCannotBeDecodedButDrawNothingOfIt) {
  struct Case {
    const Sprite* sprite;
    bool held;
  };
  for (const auto& [sprite, held] : {Case{&broken, true}, Case{&missing, false}}) {
    SCOPED_TRACE(sprite->name);
    EXPECT_EQ(store().hold(*sprite), held);
    EXPECT_EQ(store().frame(*sprite, 0), nullptr);
    EXPECT_EQ(store().frame(*sprite, 0), nullptr) << "and again, without reading it again";
    if (held) store().release(*sprite);
    EXPECT_FALSE(store().hold(*sprite)) << "known to fail from now on";
  }
}

TEST_F(Sprites, LetGoOfASpriteNobodyHoldsOnceItIsNotDrawnForTwoMinutes) {
  const Sprite drawn{.name = "drawn", .file = "strip.png", .frames = 2, .size = {8, 8}};
  ASSERT_NE(store().frame(drawn, 0), nullptr);
  ASSERT_TRUE(store().hold(strip));
  ASSERT_NE(store().frame(strip, 1), nullptr);
  // From now on the file would no longer decode: a sprite that is read anew draws nothing.
  std::filesystem::copy_file(folder_ / "broken.png", folder_ / "strip.png",
                             std::filesystem::copy_options::overwrite_existing);

  const auto passMinutes = [this](double minutes) {
    for (int frame = 0; frame < minutes * 60 * framesPerSecond; ++frame) store().nextFrame();
  };
  passMinutes(1.9);
  EXPECT_NE(store().frame(drawn, 0), nullptr) << "drawn again in time";
  passMinutes(2.1);
  EXPECT_EQ(store().frame(drawn, 0), nullptr) << "read anew";
  EXPECT_NE(store().frame(strip, 1), nullptr) << "held all along";
  store().release(strip);
}

TEST_F(Sprites, LetGoOfPicturesStillBeingRead) {
  // As rooms that change before their pictures are read: nothing may still write into them after.
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(store().hold(strip));
    store().release(strip);
  }
  ASSERT_TRUE(store().hold(strip));
  store().prefetch(broken);
}

}  // namespace
}  // namespace drel
