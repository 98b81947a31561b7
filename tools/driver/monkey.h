#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "stage/level_controller.h"
#include "tools/driver/bot.h"

namespace drel {

// A player who does not know the game. It presses keys, clicks, lays fingers on the screen, works a
// gamepad and plugs it in and pulls it out, all at random; but it likes what the room offers, so
// that it gets somewhere: the mouse and the fingers go mostly to things that take a click, and in a
// stage the keys are mostly those that walk and fight. Now and then in a stage it lets the bot play
// for a while, which carries it further than mashing would. One seed always plays the same game.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Fumbles with the controls and lets one tick pass.
  void play(Driver& driver);
  // The game that it plays is about to go; it will hold nothing in the next.
  void startOver();

  // What it did lately, oldest first, one line for each thing.
  const std::deque<std::string>& journal() const { return journal_; }

 private:
  // A window over the stage wants its buttons worked, as a menu does.
  enum class Where { menu, stage };

  // A control held down, and for how many more ticks.
  struct Hold {
    int ticksLeft = 0;
    bool held() const { return ticksLeft > 0; }
  };

  static constexpr int fingerCount = 3;
  static constexpr int padSlotsUsed = 2;

  Where where() const;
  void noticeTheStage();
  // How much it likes to pause, against its liking for anything else.
  double urgeToPause() const;
  // How much it likes to click or touch something.
  double liking(const Instance& one) const;
  void letGoOfWhatIsDue();
  bool botMayPlay() const;
  void playWithBot();
  void chooseHands();
  void actWith(Hands hands);

  void useKeyboard();
  void useMouse();
  void useFinger();
  void useGamepad();
  void pressPadButton(Pad& pad, int slot);
  void tiltStick(Pad& pad, int slot);

  // A point of the screen to click or touch: mostly on something that takes a click.
  Vec2 target();
  void pressMouse(Vec2 at, int ticks);

  void note(const std::string& what);

  Driver* driver_ = nullptr;  // of this tick
  Random dice_;
  long long ticks_ = 0;
  Hands hands_ = Hands::mouse;
  int handsLeft_ = 0;  // ticks before the monkey turns to other hands
  Ref<p_level_controller> stage_;
  int ticksInStage_ = 0;

  std::array<Hold, static_cast<std::size_t>(Key::count)> keys_;
  Hold mouse_;
  std::array<Hold, fingerCount> fingers_;
  std::array<std::array<Hold, static_cast<std::size_t>(PadButton::count)>, padSlotsUsed>
      padButtons_;
  std::array<Hold, padSlotsUsed> sticks_;

  std::unique_ptr<Bot> bot_;
  int botLeft_ = 0;  // ticks of the bot's turn

  std::deque<std::string> journal_;
};

}  // namespace drel
