#pragma once

#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/media.h"
#include "runtime/sdl/frame_image.h"

namespace drel {

// The sprites and pictures that are in memory. A file that cannot be read is told of once.
class SpriteStore {
 public:
  SpriteStore(SDL_Renderer& renderer, std::filesystem::path dataFolder)
      : renderer_(renderer), dataFolder_(std::move(dataFolder)) {}

  // Loads the sprite if need be; null if it cannot.
  FrameImage* frame(const Sprite& sprite, int index);

  bool hold(const Sprite& sprite);
  void release(const Sprite& sprite);

 private:
  struct Entry {
    std::vector<FrameImage> frames;
    int holders = 0;
  };

  Entry* load(const Sprite& sprite);

  SDL_Renderer& renderer_;
  std::filesystem::path dataFolder_;
  std::unordered_map<const Sprite*, Entry> loaded_;
  std::unordered_set<const Sprite*> missing_;
};

}  // namespace drel
