#include "runtime/sdl/sprite_store.h"

#include "runtime/sdl/images.h"
#include "runtime/warning.h"

namespace drel {

FrameImage* SpriteStore::frame(const Sprite& sprite, int index) {
  Entry* entry = load(sprite);
  return entry ? &entry->frames.at(index) : nullptr;
}

bool SpriteStore::hold(const Sprite& sprite) {
  Entry* entry = load(sprite);
  if (entry) ++entry->holders;
  return entry != nullptr;
}

void SpriteStore::release(const Sprite& sprite) {
  if (--loaded_.at(&sprite).holders == 0) loaded_.erase(&sprite);
}

SpriteStore::Entry* SpriteStore::load(const Sprite& sprite) {
  if (const auto known = loaded_.find(&sprite); known != loaded_.end()) return &known->second;
  if (missing_.contains(&sprite)) return nullptr;

  const std::filesystem::path file = dataFolder_ / sprite.file;
  const Bitmap strip = loadPng(file);
  const int width = strip.width() / sprite.frames;
  if (width == 0) {
    printWarning("cannot load the picture " + file.string());
    missing_.insert(&sprite);
    return nullptr;
  }
  Entry& entry = loaded_[&sprite];
  for (int index = 0; index < sprite.frames; ++index) {
    entry.frames.emplace_back(renderer_, strip,
                              Bitmap::Area{index * width, 0, width, strip.height()});
  }
  return &entry;
}

}  // namespace drel
