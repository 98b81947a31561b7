/*
 * Follows notices, `objUnlocked`, from their creation through waiting, showing and fading to their
 * end. The tests post them with `announce` or the game's own functions, let time run, and read the
 * drawn frame, the sounds and the objects still alive. Where rewards matter, a RewardCounter is
 * spawned to receive them, or a real stage is entered. Notices share one place in turn, so many
 * checks are about which of them is visible and when.
 */
#include "framework/notice.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "foes/loot/loot.h"
#include "framework/running_stage.h"
#include "stage/player.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// Stands in for a stage, and counts what the notices ask of it.
class RewardCounter final : public Object, public RunningStage {
 public:
  void openPauseMenu() override {}
  void protectHero() override { ++protections; }
  void sprayReward(Vec2 /*at*/, bool lastDrop) override {
    ++drops;
    // Stores the running total and not the size of one fountain, so fountains of equal size end at
    // n, 2n and 3n.
    if (lastDrop) fountainEnds.push_back(drops);
  }

  int protections = 0;
  int drops = 0;
  std::vector<int> fountainEnds;
};

objUnlocked& announce(TestGame& t, int ach) {
  auto& notice = t.game.spawn<objUnlocked>(t.game.viewCorner() + objUnlocked::usualPlace);
  // The number arrives only after the spawn, so a notice cannot act on it while it is being
  // created.
  notice.ach = ach;
  return notice;
}

int noticesShown(const TestGame& t) { return t.timesDrawn(pic_unlocked); }

const RecordingVideo::DrawnLine& lastLine(const TestGame& t) {
  return t.platform.screen.lines.at(t.platform.screen.lines.size() - 1);
}

TEST(Notice, HoldsItsTextThenFadesItAndFreesItsPictures) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  // Taken inside the room, so that only the notice's own pictures can make a difference at the
  // end.
  const int pictures = t.platform.screen.loadedPictures;
  announce(t, 4);

  // The waits add up: at 2.4 s the text is still full, at 3.0 s half gone, at 3.4 s the notice is
  // still there and at 3.6 s it is not. A fade from about 2.5 s to 3.5 s fits all four.
  t.wait(2.4_s);
  // The screen record covers the latest frame alone, so the count is 1 even after 2.4 s of
  // drawing.
  EXPECT_EQ(t.timesDrawn(pic_ach_4), 1);
  EXPECT_EQ(lastLine(t).look.alpha, 1);
  t.wait(0.6_s);
  EXPECT_NEAR(lastLine(t).look.alpha, 0.5, 0.05);
  t.wait(0.4_s);
  EXPECT_EQ(noticesShown(t), 1);
  t.wait(0.2_s);
  EXPECT_EQ(t.game.count<objUnlocked>(), 0);
  EXPECT_EQ(t.platform.screen.loadedPictures, pictures);
  EXPECT_EQ(t.timesPlayed(snd_fanfare), 1);
}

TEST(Notice, RecordsTakeTurnsAndEachBringsItsOwnReward) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  const auto& stage = t.game.spawn<RewardCounter>({});
  for (const int record : {6, 7, 8}) announce(t, record);

  for (int turn = 1; turn <= 3; ++turn) {
    // Ten ticks leave the next notice time to take its turn and claim its reward, and are far too
    // few for it to end.
    t.tick(10);
    EXPECT_EQ(noticesShown(t), 1);
    EXPECT_EQ(t.timesPlayed(snd_fanfare), turn);
    EXPECT_EQ(stage.protections, turn);
    ASSERT_TRUE(t.waitUntil([&] { return t.game.count<objUnlocked>() == 3 - turn; }, 3.6_s));
  }
  // A drop falls every second frame for 2.5 s. At 60 frames a second, for instance, that would be
  // 150 frames and 75 drops, with the fountains ending at 75, 150 and 225.
  const int drops = (2.5_s).whole() / 2;
  EXPECT_EQ(stage.fountainEnds, (std::vector{drops, 2 * drops, 3 * drops}));
  EXPECT_EQ(stage.drops, 3 * drops);
}

TEST(Notice, OtherMessagesReadAsPutTogetherAndBringNoReward) {
  const std::pair<void (*)(TestGame&), std::string> messages[] = {
      {[](TestGame& t) { announceStageUnlocked(t.game, 2); }, "Stage 2 unlocked!"},
      {[](TestGame& t) { scpLockedBoss(t.game, 5); }, "Unlock stage 5 to face its boss!"},
      {[](TestGame& t) { scpLockedPrompt(t.game, "Hello"); }, "Hello"},
      {[](TestGame& t) { announce(t, objUnlocked::goldLost); }, "Stage unlocked!"},
  };
  for (const auto& [post, text] : messages) {
    SCOPED_TRACE(text);
    TestGame t;
    t.enter(Room::rm_town_hd);
    const auto& stage = t.game.spawn<RewardCounter>({});
    post(t);
    t.wait(1_s);
    EXPECT_TRUE(t.shows(text));
    // Of these messages only the lost gold draws the gold sprite beside its text.
    EXPECT_EQ(t.timesDrawn(spr_gold), t.the<objUnlocked>().ach == objUnlocked::goldLost ? 1 : 0);
    // None of the three counts can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(t.timesPlayed(snd_fanfare) + stage.protections + stage.drops, 0);
  }
}

TEST(Notice, KeepsItsPlaceOnTheScreenWhetherShownOrWaiting) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  announce(t, 0);
  announce(t, 0);
  const Vec2 offset{300, 400};
  scpLockedPrompt(t.game, "Hello", offset);
  // The view moves after the notices were placed, so they pass only if they follow it, the two
  // waiting ones included.
  t.game.moveViewTo(700);
  t.tick();
  int placed = 0;
  for (const objUnlocked& notice : t.game.all<objUnlocked>()) {
    // The prompt's text tells which notice was given an offset of its own.
    const Vec2 place = notice.mid == "Hello" ? offset : objUnlocked::usualPlace;
    EXPECT_EQ(notice.position, t.game.viewCorner() + place);
    ++placed;
  }
  // Makes sure that the loop really saw all three.
  EXPECT_EQ(placed, 3);
}

TEST(Notice, EachWaitingOneShowsWithinFiveFramesOfTheLastOnesEnd) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  for (int i = 0; i < 3; ++i) scpLockedPrompt(t.game, "Notice " + std::to_string(i));

  std::vector<int> gaps;
  int ended = 0;
  // Starts as true so that the first notice, which has no predecessor, does not count as a gap.
  bool wasShowing = true;
  // Three notices of about 3.5 s each take some 10.5 s, so 12 s sees the last one end.
  for (int frame = 1; frame <= (12_s).whole(); ++frame) {
    const int before = t.game.count<objUnlocked>();
    t.tick();
    int showing = 0;
    for (const objUnlocked& notice : t.game.all<objUnlocked>()) showing += notice.visible ? 1 : 0;
    ASSERT_LE(showing, 1) << frame;
    const bool oneEnded = t.game.count<objUnlocked>() < before;
    if (oneEnded) ended = frame;
    // If one ends in frame 210 and the next shows in frame 213, the gap is 3. A successor that
    // shows in the very frame of the end gives 0, which is why `oneEnded` is asked as well.
    if (showing == 1 && (oneEnded || !wasShowing)) gaps.push_back(frame - ended);
    wasShowing = showing == 1;
  }
  EXPECT_EQ(t.game.count<objUnlocked>(), 0);
  ASSERT_EQ(gaps.size(), 2);
  for (const int gap : gaps) EXPECT_LE(gap, 5);
}

TEST(Notice, OneMadeWhileNoneShowsGoesBeforeThoseThatWait) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  const Ref<objUnlocked> first = scpLockedPrompt(t.game, "first");
  t.tick(2);
  const Ref<objUnlocked> waiting = scpLockedPrompt(t.game, "waiting");
  ASSERT_TRUE(t.waitUntil([&] { return !first; }, 4_s));
  // This is the moment between two turns: the first notice is gone and the waiting one has not yet
  // taken its place.
  ASSERT_FALSE(waiting->visible);

  const Ref<objUnlocked> late = scpLockedPrompt(t.game, "late");
  // Checked before any tick, since a notice finds out at its creation whether the place is free.
  EXPECT_TRUE(late->visible);
  // A waiting notice takes a free place within five frames, so after ten it would show if the late
  // one did not hold it back.
  t.tick(10);
  EXPECT_TRUE(late->visible);
  EXPECT_FALSE(waiting->visible);
}

TEST(Notice, WritesInTheColourThatItsCreatorGaveIt) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  scpLockedPrompt(t.game, "Hello").color = colours::yellow;
  t.tick();
  // The town writes its own texts too.
  std::vector<RecordingVideo::DrawnLine> lines;
  std::ranges::copy_if(t.platform.screen.lines, std::back_inserter(lines),
                       [](const auto& line) { return line.text == "Hello"; });
  // The text is written twice, in dark grey first and then in its own colour on top.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines.front().look.colour, colours::darkGrey);
  EXPECT_EQ(lines.back().look.colour, colours::yellow);
}

TEST(Notice, TheGoldLostShowsTheGoldAnimated) {
  TestGame t;
  t.enter(Room::rm_town_hd);
  announce(t, objUnlocked::goldLost);
  std::set<int> frames;
  for (int i = 0; i < 30; ++i) {
    t.tick();
    for (const auto& drawn : t.platform.screen.sprites) {
      if (drawn.sprite == &spr_gold) frames.insert(static_cast<int>(drawn.look.frame));
    }
  }
  // The frame number is cut to a whole one, and 30 ticks must pass through each picture of the
  // sprite.
  EXPECT_EQ(frames.size(), spr_gold.frames);
}

TEST(Notice, ARecordInAStageProtectsTheHeroAndSpraysLoot) {
  TestGame t;
  t.enterStage(2);
  announce(t, 3);
  t.wait(0.5_s);
  EXPECT_TRUE(t.the<p_player>().invuln);
  // The fountain runs for 2.5 s, so after half a second only a lower bound makes sense.
  EXPECT_GT(t.game.count<p_loot>(), 3);
}

}  // namespace
}  // namespace drel
