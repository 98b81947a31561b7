#pragma once

#include <filesystem>
#include <future>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/media.h"
#include "runtime/sdl/frame_image.h"

namespace drel {

// The sprites and pictures that are in memory. A file that cannot be read is told of once.
//
// Files are read and their frames cut on threads of their own, so that the pictures that a room
// asks for together are decoded side by side; only the textures are made here, on the renderer's
// thread, when a frame is first drawn.
class SpriteStore {
 public:
  SpriteStore(SDL_Renderer& renderer, std::filesystem::path dataFolder);

  // Loads the sprite if need be, waiting for it; null if it cannot.
  FrameImage* frame(const Sprite& sprite, int index);

  // False if the sprite's file is missing. One that is there but cannot be decoded draws nothing.
  bool hold(const Sprite& sprite);
  void release(const Sprite& sprite);
  // Starts reading the sprite's file if nobody has, for a draw soon after.
  void prefetch(const Sprite& sprite) { start(sprite); }

  // Once a frame. A sprite that nobody holds goes once it has not been drawn for two minutes, so
  // that what one stage showed does not stay for the rest of the game.
  void nextFrame();

 private:
  using Frames = std::vector<FrameImage::Pixels>;
  struct Entry {
    // Valid until the frames are made; letting go of it waits for the thread to end.
    std::future<Frames> coming;
    std::vector<FrameImage> frames;
    int holders = 0;
    long lastUsed = 0;  // the frame
  };

  Entry* start(const Sprite& sprite);
  // False if its file could not be decoded.
  bool finish(const Sprite& sprite, Entry& entry);

  SDL_Renderer& renderer_;
  std::filesystem::path dataFolder_;
  std::unordered_map<const Sprite*, Entry> loaded_;
  std::unordered_set<const Sprite*> missing_;
  long frame_ = 0;
};

}  // namespace drel
