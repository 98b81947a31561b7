#include "runtime/sdl/sprite_store.h"

#include <SDL_image.h>
#include <malloc.h>

#include "runtime/frames.h"
#include "runtime/sdl/images.h"
#include "runtime/warning.h"

namespace drel {
namespace {

constexpr long keptUnused = 2L * 60 * framesPerSecond;

// Empty if the file cannot be decoded. Touches no renderer, so any thread may run it.
std::vector<FrameImage::Pixels> readFrames(const std::filesystem::path& file, int count) {
  Bitmap strip = loadPng(file);
  const int width = strip.width() / count;
  std::vector<FrameImage::Pixels> frames;
  if (width == 0) return frames;
  frames.reserve(static_cast<std::size_t>(count));
  if (count == 1) {
    const Bitmap::Area whole{0, 0, strip.width(), strip.height()};
    frames.push_back(FrameImage::prepare(std::move(strip), whole));
    return frames;
  }
  for (int index = 0; index < count; ++index) {
    frames.push_back(
        FrameImage::prepare(strip, Bitmap::Area{index * width, 0, width, strip.height()}));
  }
  return frames;
}

void warnOfPicture(const std::filesystem::path& file) {
  printWarning("cannot load the picture " + file.string());
}

}  // namespace

SpriteStore::SpriteStore(SDL_Renderer& renderer, std::filesystem::path dataFolder)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)) {
  // The decoder is set up on first use, which must not happen on two threads at once.
  IMG_Init(IMG_INIT_PNG);
#ifdef __GLIBC__
  // Pictures pass through buffers of megabytes on the loading threads. Left to itself, the
  // allocator keeps what such a thread freed in a pool of its own; buffers this large are instead
  // mapped one by one, and go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

FrameImage* SpriteStore::frame(const Sprite& sprite, int index) {
  Entry* entry = start(sprite);
  if (!entry || !finish(sprite, *entry)) return nullptr;
  return &entry->frames.at(index);
}

bool SpriteStore::hold(const Sprite& sprite) {
  Entry* entry = start(sprite);
  if (entry) ++entry->holders;
  return entry != nullptr;
}

void SpriteStore::release(const Sprite& sprite) {
  if (--loaded_.at(&sprite).holders == 0) loaded_.erase(&sprite);
}

void SpriteStore::nextFrame() {
  // Looked over once a second, which is often enough for a limit of minutes.
  if (++frame_ % framesPerSecond != 0) return;
  std::erase_if(loaded_, [this](const auto& loaded) {
    const Entry& entry = loaded.second;
    return entry.holders == 0 && frame_ - entry.lastUsed > keptUnused;
  });
}

SpriteStore::Entry* SpriteStore::start(const Sprite& sprite) {
  if (const auto known = loaded_.find(&sprite); known != loaded_.end()) {
    known->second.lastUsed = frame_;
    return &known->second;
  }
  if (missing_.contains(&sprite)) return nullptr;

  std::filesystem::path file = dataFolder_ / sprite.file;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    warnOfPicture(file);
    missing_.insert(&sprite);
    return nullptr;
  }
  Entry& entry = loaded_[&sprite];
  entry.lastUsed = frame_;
  entry.coming = std::async(std::launch::async, [file = std::move(file), count = sprite.frames] {
    Frames frames = readFrames(file, count);
    // SDL keeps the last error of each thread, and frees it by itself only for its own threads.
    SDL_TLSCleanup();
    return frames;
  });
  return &entry;
}

bool SpriteStore::finish(const Sprite& sprite, Entry& entry) {
  if (!entry.coming.valid()) return !entry.frames.empty();
  Frames frames = entry.coming.get();
  if (frames.empty()) {
    warnOfPicture(dataFolder_ / sprite.file);
    missing_.insert(&sprite);
    // Kept, empty, while somebody holds it, so that each release still finds it.
    if (entry.holders == 0) loaded_.erase(&sprite);
    return false;
  }
  entry.frames.reserve(frames.size());
  for (FrameImage::Pixels& pixels : frames) entry.frames.emplace_back(renderer_, std::move(pixels));
  return true;
}

}  // namespace drel
