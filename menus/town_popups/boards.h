#pragma once

#include <array>
#include <string>
#include <string_view>

#include "menus/town_popups/town_popup.h"

namespace drel {

class quest_popup;

// One record on the quest board: dimmed under a lock until it is reached, then checked.
class p_questbutton final : public p_menu_button {
 public:
  p_questbutton(quest_popup& board, int tid);

  void click() override;

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  Ref<quest_popup> board_;
  int tid;
  bool locked = true;  // as it stood when the board opened
  Picture picture_;
};

// The tavern's quest board: the ten records as quests, two rows of five, with the title and the
// goal of the one shown.
class quest_popup final : public p_town_popup {
 private:
  void create() override;
  void draw(Canvas& canvas) override;
  void refreshDetails() override;

  std::array<Ref<p_questbutton>, recordCount> buttons;
  Picture picture_;
};

// The deeds hall's board: the best points of each stage, the highest level and the best score.
class deeds_popup final : public p_town_popup {
 private:
  void create() override;
  void draw(Canvas& canvas) override;
  // The name of stage n, 1 to 8; empty for any other n.
  std::string_view scp_forDeedsDrawEvent(int n) const;

  std::string title2;
  std::string pts;
  std::string lev;
  std::string hl;
  std::string hs;
  std::array<std::string, stageCount> stageNames;
  Picture picture_;
};

}  // namespace drel
