#pragma once

#include <functional>
#include <string>

#include "stage/windows/stage_window.h"

namespace drel {

class btn_convert;
class btn_ex_close;
class vfx_screenfade;

// A small window that trades keys for gold, a key for a hundred, as often as the keys last. In a
// stage it opens over the pause menu or the shop; in the town the bank opens it, and it shows the
// purse there.
class objKeyExchange final : public StageWindow {
 public:
  static constexpr int goldPerKey = 100;

  // Over a window of the stage, which it gives back when it closes.
  objKeyExchange() = default;
  // In the town: `handBack` gives the town back its buttons when the exchange closes.
  explicit objKeyExchange(std::function<void()> handBack) : handBack_(std::move(handBack)) {}

  // One key for a hundred gold, saved at once.
  void convert();

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  bool inTown() const { return static_cast<bool>(handBack_); }
  void drawPurse(Canvas& canvas) const;

  std::function<void()> handBack_;
  Ref<btn_convert> bconvert;
  Ref<btn_ex_close> bback;
  Ref<vfx_screenfade> fade;
  std::string header;
  Picture mui;
};

// "Trade": one key for gold, at most once in half a second however often it is clicked.
class btn_convert final : public p_menu_button {
 public:
  explicit btn_convert(objKeyExchange& window) : window_(window) {}

  void click() override;

 private:
  void create() override;
  void mousePress() override;
  void mouseRelease() override;
  void mouseLeave() override;
  void draw(Canvas& canvas) override;

  void letGo();

  Ref<objKeyExchange> window_;
};

// "Close": the exchange closes a quarter second after the click.
class btn_ex_close final : public DelayedButton {
 public:
  explicit btn_ex_close(objKeyExchange& window) : window_(window) {}

 private:
  void create() override;
  void act() override { window_.destroy(); }
  void draw(Canvas& canvas) override;

  Ref<objKeyExchange> window_;
};

}  // namespace drel
