#pragma once

namespace drel {

class Game;

// The town's windows that its buildings open, each in the middle of the room.
void openStageSelect(Game& game);
void openKeyBank(Game& game);
void openHirePopup(Game& game);
void openQuestBoard(Game& game);
void openDeedsBoard(Game& game);

// Whether one of them is open, or the stage select is on its way. The town's buttons wait until
// none is.
bool popupOpen(Game& game);
bool stageSelectOnItsWay(Game& game);

}  // namespace drel
