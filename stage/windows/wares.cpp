#include "stage/windows/wares.h"

#include <algorithm>
#include <cmath>

#include "stage/player.h"

namespace drel {
namespace {

// The current hero's stored values, which the offers follow.
struct Stored {
  explicit Stored(const Game& game)
      : hero(game.gamecharacter),
        H(game.stat(Stat::Health)),
        S(game.stat(Stat::Speed)),
        L(game.stat(Stat::Luck)),
        bonus(game.stat(Stat::Bonus)),
        weapon(game.stat(Stat::Weapon)) {}

  Hero hero;
  int H;  // maximum health
  int S;  // speed
  int L;  // luck
  int bonus;
  int weapon;
};

int halfUp(int n) { return static_cast<int>(std::ceil(n / 2.0)); }

constexpr int topLuck = 6;
constexpr int topArmour = 5;  // a helmet and the stronger shield

// One line for each ware: its name, picture and price, when it is sold out, what it gives and the
// event that tells of the sale. The weapon's name and price come from the weapons below.
struct WareRow {
  Ware tid;
  const char* nameKey;  // its description's key is this and "desc"
  const Sprite* picture;
  double pictureScale;
  int (*price)(const Stored&);
  bool (*soldOut)(const Stored&);
  void (*give)(Game&, p_player&);
  const char* event;
};

constexpr auto never = [](const Stored&) { return false; };
constexpr auto upgradeClassItem = [](Game&, p_player& player) { player.upgradeClassItem(); };

constexpr std::array<WareRow, 10> wares{{
    {Ware::maxhp, "maxhp", &spr_merchant_hp, 2,
     [](const Stored& s) { return 125 * std::max(1, halfUp(s.H - 10) + 1); },
     [](const Stored& s) { return s.H >= 40; },
     [](Game&, p_player& player) { player.raiseMaxHealth(); }, "Merchant Buy HP"},
    {Ware::weapon, nullptr, nullptr, 2, nullptr, never,
     [](Game&, p_player& player) { player.upgradeWeapon(); }, "Merchant Buy Weapon"},
    // Bought again at the top, it is fresh armour. Above the top, which only an odd save holds,
    // the hero would get nothing for it.
    {Ware::armor, "armor", &spr_merchant_armor, 2,
     [](const Stored& s) { return 250 * (s.bonus + 1); },
     [](const Stored& s) { return s.bonus > topArmour; }, upgradeClassItem, "Merchant Buy Armour"},
    {Ware::boots, "boots", &spr_merchant_boots, 2,
     [](const Stored& s) { return 150 * std::max(1, s.S - 5); },
     [](const Stored& s) { return s.S >= 12; },
     [](Game&, p_player& player) { player.raiseSpeed(); }, "Merchant Buy Boots"},
    {Ware::bubble, "bub", &spr_merchant_bubble, 2 / 2.1,
     [](const Stored& s) { return 200 * std::max(1, s.bonus); },
     [](const Stored& s) { return s.bonus >= 5; }, upgradeClassItem, "Merchant Buy Bubble"},
    {Ware::potion, "potion", &spr_merchant_potion, 2,
     [](const Stored& s) { return 25 * std::max(1, halfUp(s.H) + 1); }, never,
     [](Game& game, p_player& player) { game.health = player.maxhealth; }, "Merchant Buy Potion"},
    // The stars' name follows their level, below.
    {Ware::stars, nullptr, &spr_merchant_stars, 2,
     [](const Stored& s) { return 250 * (s.bonus >= 4 ? 1 : s.bonus); }, never, upgradeClassItem,
     "Merchant Buy Stars"},
    // The live luck follows at the next stage's start.
    {Ware::ring, "ring", &spr_merchant_ring, 2, [](const Stored& s) { return 200 * s.L; },
     [](const Stored& s) { return s.L >= topLuck; },
     [](Game& game, p_player&) {
       game.setStat(Stat::Luck, std::min(game.stat(Stat::Luck) + 1, topLuck));
     },
     "Merchant Buy Luck"},
    // The magnet stops at its sixth level, where more would be gold for nothing.
    {Ware::power, "power", &spr_merchant_power, 2, [](const Stored& s) { return 250 * s.bonus; },
     [](const Stored& s) { return s.bonus >= 6; }, upgradeClassItem, "Merchant Buy Power"},
    {Ware::exit, nullptr, nullptr, 0, [](const Stored&) { return 0; }, never, nullptr, nullptr},
}};

const WareRow& rowOf(Ware ware) { return *std::ranges::find(wares, ware, &WareRow::tid); }

// The next weapon, as the shop offers it.
struct WeaponOffer {
  const char* nameKey;
  int cost;
  const char* suffix = "";
  const char* descKey = nullptr;  // if not the name's key and "desc"
};

// A hero's weapons in the shop: the offer at each level below the top, and at the top the first
// again, for a hundred, as the hero's weapon goes round.
struct WeaponLine {
  std::array<WeaponOffer, 4> next;
  int top;
  const Sprite* picture;
};

// By hero, in the order of `Hero`.
constexpr std::array<WeaponLine, 4> weapons{{
    {{{{"longsword", 200}, {"broadsword", 500}, {"heroblade", 1000}, {"dragonslayer", 1500}}},
     5,
     &spr_merchant_weapon},
    {{{{"glaive", 250}, {"bladestaff", 500}, {"dualkatanas", 1000}}}, 4, &spr_ninja_icon},
    {{{{"flamewand", 250}, {"windwand", 600}, {"frostwand", 1200}, {"beamwand", 1600}}},
     5,
     &spr_mage_staff1},
    {{{{"dragonfire2", 250}, {"dragonfire3", 500}, {"dragonfire3", 1000, " 2", "dragonfire3desc"}}},
     4,
     &spr_fireball},
}};

constexpr WeaponOffer afterTop[]{
    {"longsword", 100}, {"glaive", 100}, {"flamewand", 100}, {"dragonfire1", 100}};

Offer weaponOffer(const Stored& stored, Texts& texts) {
  const int line = static_cast<int>(stored.hero) - 1;
  const WeaponLine& weapon = weapons[line];
  Offer offer{.picture = weapon.picture};
  if (stored.weapon < 1) {
    offer.name = texts.localizedString("shortsword");
    offer.cost = 100;
    return offer;
  }
  const WeaponOffer& next =
      stored.weapon < weapon.top ? weapon.next[stored.weapon - 1] : afterTop[line];
  offer.name = texts.localizedString(next.nameKey) + next.suffix;
  offer.desc =
      texts.localizedString(next.descKey ? next.descKey : std::string(next.nameKey) + "desc");
  offer.cost = next.cost;
  return offer;
}

const char* starsName(int level) {
  constexpr std::array<const char*, 3> names{"ninjastar", "throwingstar", "shuriken"};
  return level >= 1 && level <= 3 ? names[level - 1] : names[0];
}

}  // namespace

std::array<Ware, 6> shelfOf(Hero hero) {
  constexpr std::array<Ware, 4> own{Ware::armor, Ware::stars, Ware::bubble, Ware::power};
  return {Ware::maxhp, Ware::weapon, own[static_cast<int>(hero) - 1],
          Ware::boots, Ware::potion, Ware::ring};
}

Offer offerOf(Ware ware, Game& game) {
  const Stored stored(game);
  Texts& texts = game.texts;
  const WareRow& row = rowOf(ware);
  if (ware == Ware::weapon) return weaponOffer(stored, texts);

  Offer offer{.cost = row.price(stored),
              .soldOut = row.soldOut(stored),
              .picture = row.picture,
              .pictureScale = row.pictureScale};
  const char* nameKey = ware == Ware::stars ? starsName(stored.bonus) : row.nameKey;
  if (nameKey) offer.name = texts.localizedString(nameKey);
  if (ware == Ware::exit) {
    offer.desc = texts.localizedString("exitdesc");
  } else if (ware == Ware::power) {
    offer.desc = texts.localizedString("rampage") + " " + texts.localizedString("power");
  } else if (nameKey) {
    offer.desc = texts.localizedString(std::string(nameKey) + "desc");
  }
  return offer;
}

const char* deliver(Ware ware, Game& game, p_player& player) {
  const WareRow& row = rowOf(ware);
  row.give(game, player);
  return row.event;
}

}  // namespace drel
