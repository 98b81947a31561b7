/*
 * Supplies the text of the save file for each kind of starting save, or no text where the game
 * must find no file. One save is built from the game's own list of keys and then raised to far-on
 * values; the other is fixed text, handed over exactly as it stands so that its oddities reach the
 * loader.
 */
#include "tests/monkey/saves.h"

#include "framework/save/options.h"
#include "runtime/ini.h"

namespace drel {
namespace {

// Every key gets a value first, so the loop over all keys must stay ahead of the lines that raise
// some of them.
std::string everything() {
  Ini file;
  for (const SaveKey& key : saveKeys()) {
    // A lock of 0 is open. Keys that begin with Lock_A_ keep their fresh value here; numbers 1 to
    // 5 are opened further down.
    const bool lock = key.name.starts_with("Lock") && !key.name.starts_with("Lock_A_");
    file.set(key.section, key.name, lock ? 0 : key.fresh);
  }
  file.set("GAME", "Keys", 50'000);
  file.set("GAME", "Level", 8);
  file.set("GAME", "Gamemode", 2);
  file.set("GAME", "Gamecharacter", 2);
  for (const char* hero : {"Hero", "Ninja", "Mage", "Dragon"}) {
    const std::string name = hero;
    file.set("GAME", name + "Coins", 2'000'000);
    file.set("GAME", name + "Level", 20);
    file.set("GAME", name + "XP", 20'500);
    file.set("GAME", name + "Weapon", 4);
    file.set("GAME", name + "Bonus", 3);
    file.set("GAME", name + "Health", 30);
    file.set("GAME", name + "Speed", 10);
    file.set("GAME", name + "Luck", 10);
  }
  for (int record = 1; record <= 5; ++record) {
    file.set("GAME", "Lock_A_" + std::to_string(record), 0);
  }
  for (int stage = 1; stage <= 8; ++stage) {
    file.set("SCORE", "Stage_" + std::to_string(stage), 5'000 * stage);
  }
  file.set("SCORE", "LVL_", 20);
  file.set("SCORE", "Score_", 40'000);
  return file.serialise();
}

// Each line is one that a player's editor, an old version or a damaged disk might leave.
constexpr const char* odd = R"([GFX]
Fullscreen=2
[AUDIO]
SFX=-3
Music=11.6
[GAME]
Ads=
Lang=99
Level=99
Keys=-5
Gamemode=7
Gamecharacter=9
Lockmode1=1
Lockmode2=0
Lockmode3=-1
Lockninja=0.5
Lockmage=abc
Lockstage1=1
Lockstage5=0
Theme=0
HeroLevel=98
HeroXP=-1
HeroCoins=-100
HeroWeapon=99
HeroBonus=99
HeroHealth=116
HeroSpeed=30
HeroLuck=99
NinjaCoins=99999999999999
NinjaSpeed=1
NinjaHealth=1
MageCoins=12.7
MageWeapon=0
MageBonus=-4
DragonCoins=+17
DragonWeapon=3
DragonHealth=0
DragonSpeed=0
Prog_A_1=2147483647
Lock_A_3=0
this line is no key at all
Keys=3
[SCORE]
Stage_0=-9
Stage_9=1e308
LVL_=nan
Score_=1e9
[ELSEWHERE]
Anything=1
)";

}  // namespace

// The enumerator is the index, so the names must keep the order of the enum.
const char* nameOf(Save save) {
  constexpr const char* names[]{"fresh", "everything", "odd"};
  return names[static_cast<int>(save)];
}

std::optional<std::string> saveFile(Save save) {
  switch (save) {
    case Save::fresh:
      return std::nullopt;
    case Save::everything:
      return everything();
    case Save::odd:
      return odd;
  }
  return std::nullopt;
}

}  // namespace drel
