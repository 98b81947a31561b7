#pragma once

#include <string>

#include "stage/windows/stage_window.h"

namespace drel {

// After a death, the way to fight on where the hero fell: for a quarter of his gold, or for five
// keys. Backing out leads to the game-over menu again.
class objRevive final : public StageWindow {
 public:
  // Whether a revive has been paid for: only one is.
  bool paid = false;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  double xbase = 0;
  Picture mui;
  StickLatch latch;
};

// A way to pay for the revive: a framed picture, its currency above and its price below. It pays
// a quarter second after the last of its clicks, so a quick double click pays once.
class p_button_revive : public p_menu_button {
 public:
  void click() override;

 protected:
  p_button_revive(objRevive& window, const char* textKey, const char* text2Key)
      : window_(window), textKey_(textKey), text2Key_(text2Key) {}

  void create() override;
  void draw(Canvas& canvas) override;

  // The price, and whether the hero has it.
  virtual int price() const = 0;
  virtual bool affordable() const = 0;
  // Takes the price; returns the event that tells of it.
  virtual const char* takePrice() = 0;
  virtual void drawPicture(Canvas& canvas) const = 0;

  std::string text2;
  int cost = 0;

 private:
  void pay();

  Ref<objRevive> window_;
  const char* textKey_;
  const char* text2Key_;
  Timer payTimer{this, [this] { pay(); }};
};

// A quarter of the hero's gold, as it was when the window opened.
class btn_r_gold final : public p_button_revive {
 public:
  explicit btn_r_gold(objRevive& window) : p_button_revive(window, "r_gold", "r_gold_h") {}

 private:
  int price() const override { return (game().coins + 3) / 4; }
  bool affordable() const override { return game().coins >= cost; }
  const char* takePrice() override;
  // Crossed out once the gold has fallen below the price.
  void drawPicture(Canvas& canvas) const override;
};

// Five keys.
class btn_r_keys final : public p_button_revive {
 public:
  explicit btn_r_keys(objRevive& window) : p_button_revive(window, "r_keys", "r_keys_h") {}

 private:
  static constexpr int keysToPay = 5;

  void create() override;
  int price() const override { return keysToPay; }
  bool affordable() const override { return game().keys >= cost; }
  const char* takePrice() override;
  void drawPicture(Canvas& canvas) const override;

  Picture spr;
};

// Back to the game-over menu. It shows as the pad's B on the bottom line, and to the mouse as a
// plate.
class btn_r_back final : public DelayedButton {
 public:
  explicit btn_r_back(objRevive& window) : window_(window) {}

 private:
  void create() override;
  void act() override { window_.destroy(); }

  Ref<objRevive> window_;
};

}  // namespace drel
