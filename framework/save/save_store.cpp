#include "framework/save/save_store.h"

#include <algorithm>
#include <string_view>

#include "runtime/files.h"
#include "runtime/platform.h"

namespace drel {

SaveStore::SaveStore(Platform& platform) : platform_(platform), values_(saveKeys().size()) {}

void SaveStore::scp_ini_begin() {
  SaveArea& area = platform_.saveArea();
  const std::optional<std::string> stored = area.read(fileName);
  const auto blank = [](std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
  };
  if (stored && blank(*stored)) {
    // A file with nothing in it lacks every key, as an old one lacks a few.
    file_ = Ini();
  } else if (auto loaded = Ini::parse(stored.value_or(""))) {
    file_ = std::move(*loaded);
  } else {
    if (area.exists(fileName)) keepDamagedFile();
    scp_ini_new();
  }
  scp_ini_read();
}

void SaveStore::keepDamagedFile() {
  SaveArea& area = platform_.saveArea();
  // Told, so that a player who finds the file that was kept knows what was wrong with it.
  const std::string fault = area.tooLarge(fileName) ? " is too large to be a save (over " +
                                                          std::to_string(largestFile >> 20) + " MB)"
                                                    : " cannot be read";
  const auto keptAs = area.setAside(fileName);
  writable_ = keptAs.has_value();
  platform_.warn(std::string(fileName) + fault + "; " +
                 (keptAs ? "it is kept as " + *keptAs + " and a new game begins"
                         : "it cannot be moved aside either, so this game will not be saved"));
}

void SaveStore::scp_ini_new() {
  for (const SaveKey& key : saveKeys()) file_.set(key.section, key.name, key.fresh);
  writeDue_ = true;
}

void SaveStore::scp_ini_read() {
  std::ranges::transform(saveKeys(), values_.begin(), [this](const SaveKey& key) {
    return key.loaded(file_.number(key.section, key.name));
  });
}

void SaveStore::scp_ini_write() {
  // The settings, the scores and then the game, so that a file that lacks whole sections gains
  // them in that order.
  store(static_cast<std::size_t>(Option::Fullscreen), static_cast<std::size_t>(Option::Ads));
  store(static_cast<std::size_t>(Score::Stage_0), values_.size());
  store(static_cast<std::size_t>(Option::Ads), static_cast<std::size_t>(Option::count));
}

void SaveStore::saveAch() {
  store(static_cast<std::size_t>(Option::Lock_A_1), static_cast<std::size_t>(Option::HeroLevel));
}

void SaveStore::store(std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    file_.set(saveKeys()[i].section, saveKeys()[i].name, values_[i]);
  }
  writeDue_ = true;
}

void SaveStore::flush() {
  if (std::exchange(writeDue_, false) && writable_) {
    platform_.saveArea().write(fileName, file_.serialise());
  }
}

}  // namespace drel
