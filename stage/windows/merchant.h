#pragma once

#include <array>
#include <string>

#include "stage/windows/stage_window.h"
#include "stage/windows/wares.h"

namespace drel {

class obj_merchant_ui;
class obj_pause_exchange;
class objKeyExchange;
class vfx_screenfade;

// A ware on the merchant's shelf, with its name and price. The first tap on it tells what it is;
// the next buys it. Once bought, it is sold out until the shop opens again.
class p_btn_merchant : public Button {
 public:
  p_btn_merchant(obj_merchant_ui& shop, Ware ware) : tid(ware), shop_(shop) {}

  void click() override;

  const Ware tid;
  int cost = 0;
  std::string desc;
  bool sold_out = false;

 protected:
  void create() override;
  void draw(Canvas& canvas) override;

  Ref<obj_merchant_ui> shop_;
  std::string text2;  // the price
  std::string text3;  // "sold out"
};

// The way out of the shop, in its corner: tapped twice, it closes the shop. Only the mouse sees
// it, as a plate; the gamepad has B.
class btn_merchant_exit final : public p_btn_merchant {
 public:
  explicit btn_merchant_exit(obj_merchant_ui& shop) : p_btn_merchant(shop, Ware::exit) {}

 private:
  void create() override;
  void draw(Canvas& canvas) override { Button::draw(canvas); }
};

// The merchant's shop, where a level-up is spent: the hero's gold buys lasting upgrades. The
// fight stands still while it is open.
class obj_merchant_ui final : public StageWindow {
 public:
  obj_merchant_ui() : StageWindow({.pause = true, .merchant = true}) {}

  // A tile was tapped: the first tap tells what it is, the next on the same tile buys it.
  void selectOrBuy(p_btn_merchant& tile);
  void openKeyExchange();

  // The ware whose description shows.
  Ware lastselected = Ware::maxhp;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  void describe(const p_btn_merchant& tile);
  void purchase(p_btn_merchant& tile);
  // The pad's A: buys the selected tile at once.
  void padBuy();

  Picture mui;
  std::array<Ref<p_btn_merchant>, 6> tiles;  // b1 to b6
  Ref<btn_merchant_exit> b7;
  Ref<obj_pause_exchange> b8;
  Ref<objKeyExchange> exchange;
  Ref<vfx_screenfade> fade;
  bool buy = false;   // a tap has been made since the shop opened
  std::string text;   // the description's first line
  std::string text2;  // and the rest
  StickLatch latch;
};

}  // namespace drel
