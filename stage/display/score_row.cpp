/*
 * Draws the stage's beams and the row of counters on the lower one, reading the numbers afresh
 * from the game each frame. Everything is placed from the view's centre, so the row follows the
 * camera although it is drawn in room coordinates.
 */
#include "stage/display/score_row.h"

#include "framework/ui/text.h"
#include "stage/arena.h"

namespace drel {
namespace {

constexpr Look beamLook{.scale = {4 * scale, 2 * scale}};

// The upper beam lies behind the actors, or it would hide the flyers at the top of their climb.
class UpperBeam final : public Object {
  void create() override { depth = depths::scenery; }
  void draw(Canvas& canvas) override {
    canvas.draw(spr_bar, {viewCentreX(), 64 * scale}, beamLook);
  }
};

}  // namespace

void ScoreRow::create() {
  depth = depths::display;
  // The upper beam needs an object of its own because an object has a single depth.
  spawnPart<UpperBeam>({});
}

void ScoreRow::draw(Canvas& canvas) {
  const Vec2 centre{viewCentreX(), scoreRowY};
  canvas.draw(spr_bar, {centre.x, 704 * scale}, beamLook);
  // The middle box comes last, to lie over the outer two wherever they overlap.
  for (const double x : {-340, 340, 0}) {
    canvas.draw(spr_hud_box, centre + scaled(x, 0), {.scale = {1.015 * scale, scale}});
  }
  canvas.draw(spr_hud_coin, centre + scaled(-150, 2), {.scale = scale});
  canvas.draw(spr_hud_key, centre + scaled(46, 2), {.scale = scale});

  const auto label = [&](double x, std::string_view text) {
    draw_text_drop(canvas, centre + scaled(x, 2), text,
                   {.shadow = colours::darkGrey, .colour = colours::yellow, .align = Align::left});
  };
  // `x` and `room` are both given before scaling, so they can be compared directly when the row is
  // laid out.
  const auto value = [&](double x, double room, int number) {
    draw_text_drop_auto(canvas, centre + scaled(x, 2), std::to_string(number),
                        {.shadow = colours::darkGrey, .size = 0.9, .align = Align::left},
                        room * scale);
  };
  label(-505, "Score:");
  label(176, "LvL:");
  label(320, "XP:");
  value(-380, 200, game().points);
  value(-130, 155, game().coins);
  value(68, 95, game().keys);
  // The level is stored from 0 and shown from 1.
  value(253, 62, game().lvl + 1);
  value(378, 122, game().xp);
}

}  // namespace drel
