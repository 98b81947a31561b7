// The referee of the monkey's games must see each kind of broken promise, and nothing in a game
// that keeps them: each case below breaks one on purpose in a game that was fine until then.
#include "tests/monkey/referee.h"

#include <functional>
#include <type_traits>

#include "framework/game_controller.h"
#include "framework/save/options.h"
#include "stage/player.h"
#include "tests/test_game.h"

namespace drel {
namespace {

// A game under the referee's eye; `play` checks after every tick, as the monkey's runs do.
struct Refereed : TestGame {
  explicit Refereed(std::string_view gameKeys = "") : TestGame(gameKeys) { referee.watch(game); }

  void play(Frames time) {
    for (int i = 0; i < time.whole(); ++i) {
      tick();
      referee.check();
    }
  }
  // The one fault found, or what was found instead.
  std::string fault() const {
    if (referee.faults.size() == 1) return referee.faults.front();
    std::string all = std::to_string(referee.faults.size()) + " faults:";
    for (const std::string& one : referee.faults) all += " [" + one + "]";
    return all;
  }

  Referee referee{platform};
};

struct Case {
  const char* name;
  std::function<void(Refereed&)> breakIt;
  Frames after;      // how much longer the fault takes to show
  const char* told;  // part of what the referee says
};

void expectEach(const std::function<void(Refereed&)>& setUp, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Refereed t;
    setUp(t);
    t.play(3_s);
    ASSERT_TRUE(t.referee.faults.empty()) << t.fault();
    c.breakIt(t);
    t.referee.check();
    t.play(c.after);
    EXPECT_TRUE(t.fault().find(c.told) != std::string::npos) << t.fault();
  }
}

// Stands for whatever might be kept through a room change by mistake.
class Stray final : public Object {
  void create() override { persistent = true; }
};

TEST(Referee, SeesAStageHeldStillWithoutItsHeroOffTheCameraOrOvercrowded) {
  const auto stageTwo = [](Refereed& t) { t.enterStage(2); };
  expectEach(
      stageTwo,
      {{"paused with no window", [](Refereed& t) { t.game.pause = true; }, 2_s,
        "the stage is held still (pause) with no window open"},
       {"the shop's freeze with no shop", [](Refereed& t) { t.game.merchant = true; }, 2_s,
        "the stage is held still (merchant)"},
       // Checked before the next tick, which would find the controller without its hero.
       {"the hero gone", [](Refereed& t) { t.the<p_player>().destroy(); }, 0_frames,
        "the hero is gone while the stage runs"},
       {"the camera off the room", [](Refereed& t) { t.game.moveViewTo(-500); }, 0_frames,
        "beyond the room"},
       {"a crowd that nothing clears",
        [](Refereed& t) {
          for (int i = 0; i < 3000; ++i) t.game.spawn<Object>({});
        },
        1_s, "the room holds 3"},
       {"the hero through the floor", [](Refereed& t) { t.the<p_player>().position.y = 4000; }, 1_s,
        "the hero has left the room"}});
}

TEST(Referee, SeesASaveThatWouldNotLoadAsWrittenOrForgetsWhatWasWon) {
  const auto toMenu = [](Refereed& t) { ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd)); };
  const auto save = [](Refereed& t, auto key, int value) {
    if constexpr (std::is_same_v<decltype(key), Score>) {
      t.game.save.scp_updateScore(key, value);
    } else {
      t.game.save.scp_updateOption(key, value);
    }
    t.game.saveGame();
    t.play(1_frames);
  };
  expectEach(toMenu, {{"gold below zero",
                       [&](Refereed& t) { save(t, heroOption(Hero::ninja, Stat::Coins), -5); },
                       1_frames, "the game saved NinjaCoins=-5, which loads as 0"},
                      {"more hearts than the file holds",
                       [&](Refereed& t) { save(t, heroOption(Hero::mage, Stat::Health), 200); },
                       1_frames, "the game saved MageHealth=200, which loads as 116"},
                      {"a stage locked again",
                       [&](Refereed& t) {
                         save(t, stageLock(2), 0);
                         save(t, stageLock(2), 1);
                       },
                       1_frames, "Lockstage2 was open and is locked again"},
                      {"a best score fallen",
                       [&](Refereed& t) {
                         save(t, Score::Score_, 900);
                         save(t, Score::Score_, 300);
                       },
                       1_frames, "the best Score_ fell from 900 to 300"}});
}

TEST(Referee, SeesRoomsThatHoldMoreEachTimeTheyOpenAndTextsThatAreMissing) {
  const auto toMenu = [](Refereed& t) { ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd)); };
  const auto reopenMenu = [](Refereed& t) {
    t.game.enterRoom(Room::rm_mainmenu_hd);
    t.play(1_frames);
  };
  expectEach(toMenu, {{"a picture kept",
                       [&](Refereed& t) {
                         const Picture kept(t.platform.video(), pic_menu_backdrop);
                         reopenMenu(t);
                       },
                       0_frames, "pictures and 1 fonts, where it opened with"},
                      {"an instance that outlives its room",
                       [&](Refereed& t) {
                         t.game.spawn<Stray>({});
                         reopenMenu(t);
                       },
                       0_frames, "instances live through the rooms, where"}});

  // The game keeps none of them: the menu opens as it did.
  Refereed t;
  ASSERT_TRUE(t.waitForRoom(Room::rm_mainmenu_hd));
  for (int again = 0; again < 3; ++again) reopenMenu(t);
  EXPECT_TRUE(t.referee.faults.empty()) << t.fault();

  t.text("no such text");
  t.play(1_frames);
  EXPECT_TRUE(t.fault().starts_with(missingTextWarning)) << t.fault();
  t.platform.warnings.clear();
}

// What the game wrote, the next game on the machine must load as it was.
TEST(Referee, SeesAGameThatStartsOtherwiseThanItsLastSaveSays) {
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited ? "edited between the games" : "as the game left it");
    HeadlessPlatform machine(textsFolder());
    Referee referee(machine);
    const auto play = [&](Driver& driver, Frames time) {
      for (int i = 0; i < time.whole(); ++i) {
        driver.tick();
        referee.check();
      }
    };
    {
      Driver first(machine);
      referee.watch(first.game);
      play(first, 4_s);
    }
    // Stands for a loader that loses what was saved.
    std::string& file = machine.disk.files[SaveStore::fileName];
    if (edited) file.replace(file.find("\nKeys=0\n"), 8, "\nKeys=7\n");
    Driver second(machine);
    referee.watch(second.game);
    play(second, 4_s);
    EXPECT_EQ(referee.faults, edited ? std::vector<std::string>{"starting again turned the saved "
                                                                "Keys=0 into 7"}
                                     : std::vector<std::string>{});
  }
}

constexpr Frames roomBudget = seconds(30 * 60);

// A room that nobody leaves is a fault once a careless player has had half an hour to find the way
// out.
TEST(Referee, FindsADeadEndByTheClock) {
  // The boss rush goes on for as long as the hero lives, and the pause menu is its way out.
  Refereed arena("Level=2");  // past the how-to-play card
  arena.enterArena(Hero::mage);
  for (int i = 0; i < roomBudget.whole(); ++i) {
    arena.game.health = arena.the<p_player>().maxhealth;
    arena.play(1_frames);
  }
  EXPECT_EQ(arena.fault(), "nobody has found the way out of rm_slayer_hd in 30 minutes");

  Refereed idle;
  ASSERT_TRUE(idle.waitForRoom(Room::rm_mainmenu_hd));
  idle.play(seconds(29 * 60));
  EXPECT_TRUE(idle.referee.faults.empty()) << idle.fault();
  idle.play(seconds(2 * 60));
  EXPECT_EQ(idle.fault(), "nobody has found the way out of rm_mainmenu_hd in 30 minutes");
}

}  // namespace
}  // namespace drel
