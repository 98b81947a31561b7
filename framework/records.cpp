/*
 * Turns reported deeds into progress on the records and announces each one whose goal is met.
 * Locks and progress live in the save's option map, where a lock of 0 marks a record as reached.
 */
#include "framework/records.h"

#include <algorithm>

#include "framework/notice.h"

namespace drel {
namespace {

int advanced(Deed deed, Counter progress, int val) {
  switch (deed) {
    case Deed::heroLevel:
      return val;
    case Deed::points:
      return std::max<int>(progress, val);
    case Deed::stagesCleared:
      // One bit per stage: with 3 stored, clearing stage 3 adds 4 and gives 7. The mask drops
      // stray higher bits, which would otherwise pass the goal by size alone.
      return (progress | val) & ((1 << stageCount) - 1);
    default:
      return progress += val;
  }
}

}  // namespace

void _achController::report(Deed deed, int val) {
  for (int tid = 1; tid <= recordCount; ++tid) {
    if (records[tid - 1].deed == deed) checkAchievement(tid, val);
  }
  game().save.saveAch();
}

void _achController::scp_ACH_9(int stage) {
  if (stage >= 1 && stage <= stageCount) report(Deed::stagesCleared, 1 << (stage - 1));
}

void _achController::checkAchievement(int tid, int val) {
  SaveStore& save = game().save;
  // A reached record is skipped, so it is awarded and announced once.
  if (save.scp_readOption(recordLock(tid)) == 0) return;
  const Record& record = records[tid - 1];
  const int progress = advanced(record.deed, save.scp_readOption(recordProgress(tid)), val);
  save.scp_updateOption(recordProgress(tid), progress);
  if (progress >= record.goal) award(tid);
}

void _achController::award(int tid) {
  SaveStore& save = game().save;
  save.scp_updateOption(recordLock(tid), 0);
  game().logEvent("Award Achievement " + std::to_string(tid));
  if (records[tid - 1].deed == Deed::stagesCleared && save.scp_readOption(Option::Lockmode3) == 1) {
    game().logEvent("Unlock Slayer");
    save.scp_updateOption(Option::Lockmode3, 0);
    game().saveGame();
  }
  auto& notice = spawn<objUnlocked>(inView(objUnlocked::usualPlace));
  notice.ach = tid;
  notice.what = localizedString("at" + std::to_string(tid));
}

}  // namespace drel
