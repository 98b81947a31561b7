/*
 * Keeps what the game draws, plays and saves as plain data in memory, so that it can be read back
 * afterwards. Drawing calls append to lists that `beginFrame` empties, while sounds and counters
 * carry on across frames. Files live in a map, and a font does no more than measure text and hold
 * its entry in a set shared with the video.
 */
#include "runtime/headless/headless_platform.h"

#include <algorithm>

#include "runtime/files.h"

namespace drel {
namespace {

class MeasuringFont final : public Font {
 public:
  MeasuringFont(std::multiset<std::string>& loaded, std::string_view file, double size)
      : loaded_(loaded), entry_(loaded.emplace(file)), size_(size) {}
  // Erases by iterator, so one entry goes even if another font has the same file; the set must
  // outlive its fonts.
  ~MeasuringFont() override { loaded_.erase(entry_); }

  double size() const override { return size_; }
  double width(std::string_view line) override {
    // Skips UTF-8 continuation bytes: "né" is three bytes but two characters, so at size 20 it is
    // 20 wide.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return static_cast<double>(std::ranges::count_if(line, startsCharacter)) * size_ / 2;
  }

 private:
  std::multiset<std::string>& loaded_;
  std::multiset<std::string>::iterator entry_;
  double size_;
};

}  // namespace

void RecordingVideo::beginFrame() {
  sprites.clear();
  boxes.clear();
  lines.clear();
}

void RecordingVideo::drawSprite(const Sprite& sprite, Vec2 at, const Look& look) {
  // Keeps the sprite's address, so the sprite must outlive the record.
  sprites.push_back({&sprite, at, look});
}

void RecordingVideo::fillBox(const Box& box, Colour colour) { boxes.push_back({box, colour}); }

void RecordingVideo::drawLine(Font& /*font*/, std::string_view line, Vec2 at,
                              const TextLook& look) {
  lines.push_back({std::string(line), at, look});
}

bool RecordingVideo::loadPicture(const Sprite& picture) {
  // A refused picture is not counted, so it needs no matching unload.
  if (missingPictures.contains(&picture)) return false;
  ++loadedPictures;
  return true;
}

void RecordingVideo::unloadPicture(const Sprite& /*picture*/) { --loadedPictures; }

std::unique_ptr<Font> RecordingVideo::loadFont(std::string_view file, double size) {
  return std::make_unique<MeasuringFont>(loadedFonts, file, size);
}

void RecordingAudio::playSound(const Sound& sound, int priority, double gain) {
  played.push_back({&sound, priority, gain});
}

void RecordingAudio::playMusic(const Music& track, double gain) {
  music = &track;
  musicGain = gain;
  ++tracksStarted;
}

std::optional<std::string> MemorySaveArea::read(std::string_view name) {
  const auto file = files.find(name);
  // A file of exactly `largestFile` bytes can still be read.
  if (file == files.end() || file->second.size() > largestFile) return std::nullopt;
  return file->second;
}

bool MemorySaveArea::tooLarge(std::string_view name) {
  const auto file = files.find(name);
  return file != files.end() && file->second.size() > largestFile;
}

void MemorySaveArea::write(std::string_view name, std::string content) {
  files[std::string(name)] = std::move(content);
  ++writes;
}

std::optional<std::string> MemorySaveArea::setAside(std::string_view name) {
  if (!canSetAside || !exists(name)) return std::nullopt;
  // Once extracted, the old name counts as free in the map, so the loop tests for it separately.
  auto file = files.extract(std::string(name));
  while (file.key() == name || exists(file.key())) file.key() += ".damaged";
  return files.insert(std::move(file)).position->first;
}

std::optional<std::string> HeadlessPlatform::readData(std::string_view name) {
  const auto standIn = dataOverrides.find(name);
  // An override that holds nothing is returned too, which hides a real file of that name.
  if (standIn != dataOverrides.end()) return standIn->second;
  return readFile(std::filesystem::path(dataFolder_) / name);
}

}  // namespace drel
