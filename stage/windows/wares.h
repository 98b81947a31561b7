#pragma once

#include <array>
#include <string>

#include "framework/game.h"

namespace drel {

class p_player;

// What the merchant sells. The numbers are those of the shop's tiles.
enum class Ware {
  maxhp = 1,
  weapon,
  armor,
  boots,
  bubble,
  potion,
  stars = 8,
  ring,
  power,
  exit = 99
};

// A ware as the current hero's stored values price it when the shop opens.
struct Offer {
  std::string name;
  std::string desc;
  int cost = 0;
  bool soldOut = false;
  const Sprite* picture = nullptr;  // none for the way out
  double pictureScale = 2;
};

// The six wares on the shelf, left to right: the third is the hero's own.
std::array<Ware, 6> shelfOf(Hero hero);

Offer offerOf(Ware ware, Game& game);

// Gives the hero what was bought; returns the name of the analytics event that tells of it.
const char* deliver(Ware ware, Game& game, p_player& player);

}  // namespace drel
