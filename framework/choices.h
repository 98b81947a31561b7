#pragma once

namespace drel {

// The numbers are those of the save file and of the analytics events.
enum class Hero { hero = 1, ninja, mage, dragon };
enum class Mode { rampage = 1, quest, slayer };
enum class Room { rm_init, rm_mainmenu_hd, rm_town_hd, rm_game_hd, rm_slayer_hd, rm_ending_hd };

inline constexpr int stageCount = 8;
inline constexpr int recordCount = 10;
inline constexpr int maxVolume = 10;

}  // namespace drel
