#pragma once

#include <vector>

#include "framework/save/options.h"
#include "runtime/ini.h"

namespace drel {

class Platform;

// The option and score maps, and their copy in "Options.ini".
class SaveStore {
 public:
  static constexpr const char* fileName = "Options.ini";

  explicit SaveStore(Platform& platform);
  // A save asked for after the last tick still reaches the disk.
  ~SaveStore() { flush(); }
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Loads the file. A missing one is made; a damaged one is first kept under another name.
  void scp_ini_begin();

  int scp_readOption(Option key) const { return values_.at(static_cast<std::size_t>(key)); }
  int scp_readScore(Score key) const { return values_.at(static_cast<std::size_t>(key)); }
  void scp_updateOption(Option key, int value) {
    values_.at(static_cast<std::size_t>(key)) = value;
  }
  void scp_updateScore(Score key, int value) { values_.at(static_cast<std::size_t>(key)) = value; }

  // Stores both maps, or only the record keys. The file is written by the next `flush`.
  void scp_ini_write();
  void saveAch();
  void flush();

 private:
  void scp_ini_new();
  void scp_ini_read();
  void keepDamagedFile();
  void store(std::size_t first, std::size_t end);

  Platform& platform_;
  std::vector<int> values_;
  Ini file_;
  bool writeDue_ = false;
  bool writable_ = true;
};

}  // namespace drel
