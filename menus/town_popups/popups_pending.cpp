#include "menus/town_popups/popups.h"

namespace drel {

// Until the town's popups are built, a building opens nothing.
void openStageSelect(Game& /*game*/) {}
void openKeyBank(Game& /*game*/) {}
void openHirePopup(Game& /*game*/) {}
void openQuestBoard(Game& /*game*/) {}
void openDeedsBoard(Game& /*game*/) {}

}  // namespace drel
