/*
 * Starts a stage, raises the stored bests and charges for a death, through the `Game` that is
 * passed in.
 */
#include "framework/progress.h"

#include <algorithm>

#include "framework/notice.h"
#include "framework/records.h"

namespace drel {

void scp_load_level(Game& game) {
  const bool wantsDragon = game.gamemode == Mode::rampage;
  if (wantsDragon != (game.gamecharacter == Hero::dragon)) {
    game.chooseHero(wantsDragon ? Hero::dragon : Hero::hero);
  }
  game.goToRoom(Room::rm_game_hd);
}

void scp_update_high_scores(Game& game, std::optional<int> stage) {
  // The larger value wins, so a poor run never lowers a best.
  const auto raise = [&game](Score key, int value) {
    game.save.scp_updateScore(key, std::max(value, game.save.scp_readScore(key)));
  };
  if (stage && *stage >= 1 && *stage <= stageCount) raise(stageScore(*stage), game.points);
  raise(Score::Score_, game.points);
  raise(Score::LVL_, game.lvl);
  // `report` stores the record keys alone; the scores raised above wait in the map for a full
  // save.
  game.send(&_achController::report, Deed::points, game.points);
}

void scp_death(Game& game) {
  // Multiplies in `long long` to avoid overflow and rounds down: of 10 gold, 30 / 4 = 7 stay and 3
  // are lost.
  const auto kept = [](int gold) { return static_cast<int>(gold * 3LL / 4); };
  int lost = 0;
  if (hasBlock(game.gamecharacter)) {
    const int stored = game.stat(Stat::Coins);
    lost = stored - kept(stored);
    game.setStat(Stat::Coins, kept(stored));
  }

  auto& notice = game.spawn<objUnlocked>(game.viewCorner() + Vec2{roomW / 2, roomH / 3});
  notice.ach = objUnlocked::goldLost;
  notice.what = game.texts.localizedString("gameover");
  notice.mid = " -" + std::to_string(lost) + " ";
  notice.unlocked = game.texts.localizedString("r_gold_h");

  game.coins = kept(game.coins);
  game.saveGame();
}

}  // namespace drel
