/*
 * Moves the shared values of the game between the save store, the rooms and the platform.
 * `goToRoom` notes the target and drops a curtain, which calls `enterRoom` once it covers the
 * screen. `loadGame` fills the live values from the store, and `saveGame` has the game controller
 * write them back.
 */
#include "framework/game.h"

#include <algorithm>

#include "framework/assets.h"
#include "framework/curtain.h"
#include "framework/game_controller.h"
#include "framework/layout.h"

namespace drel {

Game::Game(Platform& host, RoomBuilder builder)
    : World(host, {roomW, roomH}), save(host), texts(host), buildRoom_(builder) {
  sparks.sprite = &spr_spark;
  enterRoom(Room::rm_init);
}

void Game::goToRoom(Room next) {
  // Set even while a curtain is falling: it reads the target only when it changes the room, so the
  // latest request wins without a second curtain.
  trans_room_goto = next;
  if (!leavingRoom()) spawn<vfx_trans>({});
}

bool Game::leavingRoom() {
  for (const vfx_trans& curtain : all<vfx_trans>()) {
    // A curtain that is `done` may still be falling, but it changes no further room and so does
    // not count.
    if (!curtain.done) return true;
  }
  return false;
}

void Game::enterRoom(Room next) {
  changeRoom([this, next] {
    room_ = next;
    pause = merchant = gameover = false;
    buildRoom_(*this, next);
  });
}

void Game::loadGame() {
  save.scp_ini_begin();
  fullscreen = save.scp_readOption(Option::Fullscreen) == 1;
  fx = save.scp_readOption(Option::SFX);
  music = save.scp_readOption(Option::Music);
  level = save.scp_readOption(Option::Level);
  keys = save.scp_readOption(Option::Keys);
  gamemode = static_cast<Mode>(save.scp_readOption(Option::Gamemode));
  chooseHero(static_cast<Hero>(save.scp_readOption(Option::Gamecharacter)));
  scp_ini_ready();
}

void Game::saveGame() {
  // `writeFullSave` does not update the keys, so they must be stored before it runs.
  save.scp_updateOption(Option::Keys, keys);
  send(&_mgc::writeFullSave);
}

void Game::chooseHero(Hero hero) {
  gamecharacter = hero;
  scp_loadHeroData();
}

void Game::scp_loadHeroData() {
  // A hero without a block leaves the live values as they were.
  if (!hasBlock(gamecharacter)) return;
  coins = stat(Stat::Coins);
  lvl = stat(Stat::Level);
  points = stat(Stat::Points);
  xp = stat(Stat::XP);
  luck = stat(Stat::Luck);
}

void Game::setLanguage(const Language& language) {
  texts.setLanguage(language);
  scp_font_setup();
}

void Game::scp_font_setup() {
  font.reset();
  font = platform.video().loadFont(texts.language().fontFile, fontSize);
}

void Game::fxPlayOnceATick(const Sound& sound, int priority) {
  // Sounds are compared by address, and the list is emptied after each tick.
  if (std::ranges::find(soundsThisTick_, &sound) != soundsThisTick_.end()) return;
  soundsThisTick_.push_back(&sound);
  fxPlay(sound, priority);
}

void Game::fxPlay(const Sound& sound, int priority) {
  if (fx > 0) platform.audio().playSound(sound, priority, static_cast<double>(fx) / maxVolume);
}

void Game::logEvent(std::string name, AnalyticsEvent::Values values) {
  platform.logEvent({std::move(name), std::move(values)});
}

const Pad& Game::pad() const {
  // Static, so that the returned reference stays valid after the call.
  static const Pad untouched;
  return padInUse() ? input.pads.at(gp) : untouched;
}

}  // namespace drel
