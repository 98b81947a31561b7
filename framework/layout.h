#pragma once

#include "runtime/geometry.h"

namespace drel {

// Places, sizes and speeds are written in half-size units and multiplied by this.
inline constexpr double scale = 2;

// How much of a room the camera shows.
inline constexpr double roomW = 2048;
inline constexpr double roomH = 1536;
inline constexpr Vec2 roomCentre{roomW / 2, roomH / 2};

constexpr Vec2 scaled(double x, double y) { return {x * scale, y * scale}; }

// Drawing depths, from the back to the front. A window's buttons lie just in front of it.
namespace depths {
inline constexpr int backdrop = 1000;
inline constexpr int scenery = 200;
inline constexpr int parade = 100;
inline constexpr int foreground = 50;
inline constexpr int chest = 30;
inline constexpr int loot = 20;
inline constexpr int foe = 10;
inline constexpr int hero = 0;
inline constexpr int armour = -2;
inline constexpr int weapon = -4;
inline constexpr int shot = -10;
inline constexpr int effect = -20;
inline constexpr int display = -50;
inline constexpr int banner = -60;
inline constexpr int dimmer = -70;
inline constexpr int fallenHero = -75;
inline constexpr int window = -80;
inline constexpr int notice = -200;
inline constexpr int flash = -300;
inline constexpr int curtain = -400;
}  // namespace depths

}  // namespace drel
