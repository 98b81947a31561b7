#pragma once

#include <array>
#include <memory>
#include <string>

#include "menus/town_popups/town_popup.h"

namespace drel {

struct KeyPack {
  const char* name;
  const char* nameKey;
  int gcost;          // in gold
  int keypack_index;  // which pack the game controller grants
  const Sprite* picture;
};

inline constexpr std::array<KeyPack, 3> keyPacks{{
    {"btn_buy_10", "keys10", 1000, 1, &pic_btn_pack1_hd},
    {"btn_buy_25", "keys25", 2500, 2, &pic_btn_pack2_hd},
    {"btn_buy_50", "keys50", 5000, 3, &pic_btn_pack3_hd},
}};

// A pack of keys on the bank's counter. Each click buys one, if the hero's gold reaches its price.
class p_bankbutton final : public p_menu_button {
 public:
  explicit p_bankbutton(const KeyPack& pack) : pack(pack) {}

  void click() override;

  const KeyPack& pack;

 private:
  void create() override;
  // Pad A buys the selected pack.
  void step() override;
  void draw(Canvas& canvas) override;

  Picture picture_;
  std::unique_ptr<Font> font_;  // of the price line
  std::string text2;
};

// The key bank: the current hero's gold buys keys, ten, twenty-five or fifty at a time. It opens
// in the town and from the main menu.
class bank_popup final : public p_town_popup {
 private:
  void create() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  Picture box_;
  Picture textBox_;
};

}  // namespace drel
