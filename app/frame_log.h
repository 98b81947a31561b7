#pragma once

#include <chrono>
#include <cstdio>
#include <memory>

namespace drel {

// For the developers' measuring tools only: with DREL_FRAME_LOG naming a file, the program writes
// there how long each frame's work took and how much memory it holds. The game plays the same
// with it or without it.
class FrameLog {
 public:
  FrameLog();

  // Around one frame's work, the waiting for the next frame left out.
  void startFrame() { started_ = std::chrono::steady_clock::now(); }
  void endFrame(int room);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::unique_ptr<std::FILE, Closer> file_;
  std::chrono::steady_clock::time_point started_;
  long frames_ = 0;
};

}  // namespace drel
