/*
 * Starts music at the chosen volume and copies the live values into the save store. Granting a key
 * pack raises the live count and then saves through `Game::saveGame`, which sends `writeFullSave`
 * back to this object.
 */
#include "framework/game_controller.h"

#include <array>

namespace drel {

void _mgc::playStageMusic() {
  constexpr std::array<const Music*, stageCount> tracks{
      &mus_stage_1, &mus_stages_2_3, &mus_stages_2_3, &mus_stages_4_6,
      &mus_stage_5, &mus_stages_4_6, &mus_stage_7,    &mus_stage_8};
  // A damaged save may name a stage that does not exist; no track starts for it.
  const int level = game().level;
  if (level >= 1 && level <= stageCount) play(*tracks.at(level - 1));
}

void _mgc::play(const Music& track) {
  const double gain = static_cast<double>(game().music) / maxVolume;
  // A volume of 7 gives a gain of 0.7; at 0 no track is started.
  if (gain > 0) game().platform.audio().playMusic(track, gain);
}

int _mgc::keysInPack(int keypack_index) {
  constexpr std::array packs{10, 25, 50, 100};
  const bool known = keypack_index >= 1 && keypack_index <= std::ssize(packs);
  // Packs count from 1, so pack 3 reads `packs[2]`, which is 50.
  return known ? packs[keypack_index - 1] : 0;
}

void _mgc::grantKeyPack(int keypack_index) {
  game().keys += keysInPack(keypack_index);
  game().saveGame();
}

void _mgc::writeFullSave() {
  Game& live = game();
  live.save.scp_updateOption(Option::Fullscreen, live.fullscreen ? 1 : 0);
  live.save.scp_updateOption(Option::SFX, live.fx);
  live.save.scp_updateOption(Option::Music, live.music);
  live.save.scp_updateOption(Option::Level, live.level);
  live.save.scp_updateOption(Option::Gamemode, static_cast<int>(live.gamemode));
  live.save.scp_updateOption(Option::Gamecharacter, static_cast<int>(live.gamecharacter));
  // A hero without a block has no stats to store, but the options are still written.
  if (hasBlock(live.gamecharacter)) {
    live.setStat(Stat::Coins, live.coins);
    live.setStat(Stat::Level, live.lvl);
    live.setStat(Stat::Points, live.points);
    live.setStat(Stat::XP, live.xp);
  }
  // This comes last, so that it follows all the updates above.
  live.save.scp_ini_write();
}

}  // namespace drel
