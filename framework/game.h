#pragma once

#include <vector>

#include "framework/choices.h"
#include "framework/counter.h"
#include "framework/device.h"
#include "framework/save/save_store.h"
#include "framework/texts.h"
#include "runtime/world.h"

namespace drel {

// The running game: its world, and the values that all of its objects share.
class Game final : public World {
 public:
  using RoomBuilder = void (*)(Game&, Room);

  // Opens the start room.
  Game(Platform& host, RoomBuilder builder);

  Room room() const { return room_; }
  // Drops the curtain, which changes the room once it covers the screen.
  void goToRoom(Room next);
  // Whether a curtain is on its way down to change the room.
  bool leavingRoom();
  // Changes the room in this tick.
  void enterRoom(Room next);

  // Loads "Options.ini" into the maps and the live values.
  void loadGame();
  // Shows the game full screen or in a window, as `fullscreen` says.
  void scp_ini_ready() { platform.setFullscreen(fullscreen); }
  void saveGame();
  // Makes a hero current, with that hero's own gold, level, points, experience and luck.
  void chooseHero(Hero hero);
  void scp_loadHeroData();

  // The current hero's stored values.
  int stat(Stat key) const { return save.scp_readOption(heroOption(gamecharacter, key)); }
  void setStat(Stat key, int value) {
    save.scp_updateOption(heroOption(gamecharacter, key), value);
  }

  void setLanguage(const Language& language);
  void scp_font_setup();

  void fxPlay(const Sound& sound, int priority);
  // The same, but started at most once a tick: loot comes by the dozen, and the same sound many
  // times at once would only be louder, so that a chest's spray of coins would distort the mix.
  void fxPlayOnceATick(const Sound& sound, int priority);
  void logEvent(std::string name, AnalyticsEvent::Values values = {});

  bool padInUse() const { return gp != noPad; }
  // The gamepad in use; with none in use, one that nobody touches.
  const Pad& pad() const;

  // Whether a window holds the stage still.
  bool frozen() const { return pause || merchant; }

  SaveStore save;
  Texts texts;

  Counter coins;
  Counter keys;
  Counter xp;
  Counter points;
  int lvl = 0;
  int luck = 0;
  int combo = 0;
  int health = 0;

  int level = 1;
  Mode gamemode = Mode::rampage;
  Hero gamecharacter = Hero::hero;

  bool pause = false;
  bool merchant = false;
  bool gameover = false;
  bool showLVLup = false;
  bool showAd = false;

  int music = maxVolume;
  int fx = maxVolume;
  bool fullscreen = false;

  static constexpr int noPad = -1;
  int gp = noPad;
  System os = System::unknown;
  Device device = Device::desktop;
  Room trans_room_goto = Room::rm_init;

 private:
  void afterTick() override {
    save.flush();
    soundsThisTick_.clear();
  }

  RoomBuilder buildRoom_;
  std::vector<const Sound*> soundsThisTick_;
  Room room_ = Room::rm_init;
};

}  // namespace drel
