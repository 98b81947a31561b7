#include "menus/town/scenery.h"

#include <array>

#include "menus/town/buildings.h"

namespace drel {
namespace {

constexpr Vec2 housePlace{0, roomH - 240 * scale};
constexpr Vec2 cottagePlace{810 * scale, roomH - 210 * scale};
constexpr Vec2 barPlace = scaled(512, 736);

// Each building stands on the shadow that the square has for it, and its board at its foot. The
// names of the two halls say what they were once; the boards say what they are now.
constexpr std::array<BuildingPlan, 6> buildings{{
    {"btn_inn",
     {1362, 1011},
     &spr_town_inn,
     {2, 2},
     "btn_hit_inn",
     {2, 1.25},
     {0, 8},
     TownWindow::heroRow},
    {"btn_deeds",
     {212, 432},
     &spr_town_deeds,
     {2, 3},
     "btn_hit_deeds",
     {0.75, 2.5},
     {-16, 40},
     TownWindow::deedsBoard},
    {"btn_bank",
     {1740, 403},
     &spr_town_bank,
     {2, 2},
     "btn_hit_bank",
     {2, 1.5},
     {0, 0},
     TownWindow::keyExchange},
    {"btn_skins",
     {552, 1013},
     &spr_town_vendor,
     {2, 2},
     "btn_hit_vendor",
     {1, 1.5},
     {0, 0},
     TownWindow::keyBank},
    {"btn_quests",
     {630, 424},
     &spr_town_guild,
     {2, 2},
     "btn_hit_tavern",
     {1.45, 1.15},
     {0, 16},
     TownWindow::hirePopup},
    {"btn_hire",
     {1040, 365},
     &spr_town_tavern,
     {2, 2},
     "btn_hit_hire",
     {1.25, 1.4},
     {36, 24},
     TownWindow::questBoard},
}};

constexpr std::array<LabelPlan, 6> labels{{
    {"btn_deeds_name", {180, 960}, "deeds", 1, TownWindow::deedsBoard, 1, true},
    {"btn_vendor_name", {552, 1261}, "getkeys", 1.1, TownWindow::keyBank, 2},
    {"btn_hire_name", {630, 656}, "guild", 1, TownWindow::hirePopup, 3},
    {"btn_tavern_name", {1112, 653}, "tavern", 1.1, TownWindow::questBoard, 4},
    {"btn_bank_name", {1740, 659}, "bank", 1, TownWindow::keyExchange, 5},
    {"btn_inn_name", {1362, 1259}, "inn", 1.1, TownWindow::heroRow, 6},
}};

// The hero's feet on the sun in the middle of the square; the road out by its sign.
constexpr Vec2 playSpot{900, 1151};
constexpr Vec2 roadOut{1860, 985};

}  // namespace

void town_background::create() {
  depth = depths::backdrop;
  picture_ = load(pic_village_fg_hd);
}

void town_forground::create() {
  depth = depths::foreground;
  house_ = load(pic_village_house_farleft_hd);
  cottage_ = load(pic_Cottage);
}

void town_forground::draw(Canvas& canvas) {
  if (!house_ || !cottage_) return;
  canvas.draw(house_, housePlace);
  canvas.draw(cottage_, cottagePlace, {.scale = pic_Cottage.usualScale});
  canvas.draw(spr_bar, barPlace, {.scale = {4 * scale, 1 * scale}});
}

void buildTownSquare(Game& game) {
  game.spawn<town_background>({});
  for (const BuildingPlan& plan : buildings) game.spawn<TownBuilding>(plan.at, plan);
  for (const LabelPlan& plan : labels) game.spawn<TownLabel>(plan.at, plan);
  game.spawn<btn_adventure>(playSpot);
  game.spawn<btn_exit>(roadOut);
  game.spawn<town_forground>({0, roomH});
}

}  // namespace drel
