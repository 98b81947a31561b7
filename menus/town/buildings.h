#pragma once

#include <string>

#include "framework/object.h"

namespace drel {

// What a building of the town opens, in the middle of the room.
enum class TownWindow { heroRow, modeRow, deedsBoard, keyExchange, keyBank, hirePopup, questBoard };

// Opens a town window; the town's buttons then rest until it is closed.
void openTownWindow(Game& game, TownWindow window);

// Whether the town's buttons work: not while a window is open over the town, nor while one is on
// its way. So a window that closes by any road, or one that never opens, cannot leave the town
// stuck.
bool townUsable(Game& game);

// Anything in the town that the player can click, with the mouse or through the gamepad.
class p_town_button : public Object {
 public:
  // A click sent by code runs the same as the mouse's. None counts while the town rests.
  virtual void click();

  bool cando() const { return townUsable(game()); }

 protected:
  void create() override;
  void mouseRelease() override { click(); }
  void roomEnd() override { destroy(); }

 private:
  Timer cansound{this, [] {}};
};

// A click area that opens a town window.
class TownOpener : public p_town_button {
 public:
  explicit TownOpener(TownWindow opens) : opens_(opens) {}

  void click() override;

 private:
  TownWindow opens_;
};

// One of the six buildings, with the picture that shows what it is for.
struct BuildingPlan {
  const char* name;
  Vec2 at;
  const Sprite* picture;
  Scale pictureFactors;  // of `scale`
  const char* hitName;
  Scale hitFactors;  // of `scale`
  Vec2 hitOffset;    // of `scale`
  TownWindow opens;
};

// A building's picture. Clicking it does nothing; its hit area, over the part that matters, opens.
class TownBuilding final : public Object {
 public:
  explicit TownBuilding(const BuildingPlan& plan) : plan(plan) {}

  const BuildingPlan& plan;

 private:
  void create() override;
  void roomEnd() override { destroy(); }
};

// The invisible part of a building that takes its clicks.
class p_click final : public TownOpener {
 public:
  explicit p_click(const BuildingPlan& plan) : TownOpener(plan.opens), plan(plan) {}

  const BuildingPlan& plan;

 private:
  void create() override;
  void draw(Canvas& /*canvas*/) override {}
};

// The board on which a building's name is written.
struct LabelPlan {
  const char* name;
  Vec2 at;
  const char* textKey;
  double widthFactor;  // of the board
  TownWindow opens;
  int padPosition;  // in the town pad's round, from 1
  bool pointerOnRight = false;
};

// A building's name board. It opens what its building opens, and the town pad steps through them.
class TownLabel final : public TownOpener {
 public:
  explicit TownLabel(const LabelPlan& plan) : TownOpener(plan.opens), plan(plan) {}

  const LabelPlan& plan;
  bool selected = false;  // the town pad's choice
  std::string text;

 private:
  void create() override;
  void draw(Canvas& canvas) override;
};

// The current hero, standing on the square: a click leads to the choice of a mode. The bottom line
// names what the gamepad's buttons do in the town.
class btn_adventure final : public TownOpener {
 public:
  btn_adventure() : TownOpener(TownWindow::modeRow) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  double heroFrame_ = 0;
};

// The road out, back to the main menu. Only the first click that comes through counts.
class btn_exit final : public p_town_button {
 public:
  void click() override;

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  void leave();

  bool do_once = false;
  Timer delay{this, [this] { leave(); }};
};

}  // namespace drel
