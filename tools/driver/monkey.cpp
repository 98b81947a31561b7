/*
 * Plays one tick for each call of play(): it looks which stage is on, ends the holds that have run
 * out, and then leaves the tick to a bot or rolls for things to do itself. A press goes into the
 * game's input at once and its length into a Hold, which later ticks count down to the release, so
 * the input and the holds must change together. Being in a menu or in a stage sets the odds of
 * many choices. The rolls come from the one seeded dice_, so adding, dropping or reordering a roll
 * changes the games that old seeds play.
 */
#include "tools/driver/monkey.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/ui/window.h"
#include "stage/input/controls.h"
#include "stage/input/pad_buttons.h"
#include "stage/level_controller.h"
#include "stage/player.h"

namespace drel {
namespace {

constexpr std::size_t journalLength = 60;
// Now and then a player closes the window at any moment at all, and comes back.
constexpr double closesPerTick = 1.0 / 50'000;
// Or goes to another window, which lets go of all that was held.
constexpr double turnsAwayPerTick = 1.0 / 20'000;
// In a stage it would rather fight than pause, or it would leave most stages by the pause menu and
// see little of them; but after a while in one it looks for the way out.
constexpr double pauseLiking = 0.1;
constexpr Frames boredAfter = seconds(10 * 60);

// One of the choices, each as likely as its weight.
template <class T>
T pick(Random& dice, std::initializer_list<std::pair<T, double>> choices) {
  // The roll is a point along the weights laid end to end. With weights 3, 1 and 2 and a roll of
  // 3.5, the first leaves 0.5 and the second brings it to -0.5, so the second is chosen. A weight
  // of 0 never takes the roll below zero, so the loop passes over it.
  double total = 0;
  for (const auto& choice : choices) total += choice.second;
  double roll = dice.real(0, total);
  for (const auto& [value, weight] : choices) {
    if ((roll -= weight) < 0) return value;
  }
  return std::data(choices)[choices.size() - 1].first;
}

bool chance(Random& dice, double odds) { return dice.real() < odds; }

// The names follow the values of Key, which index them, so a change to the order or number of keys
// has to be made here too. The same holds for the two tables below.
const char* nameOf(Key key) {
  constexpr const char* names[]{"Left", "Right", "Up",    "A",      "D",     "W",        "H",
                                "M",    "Space", "Enter", "Escape", "Shift", "Backspace"};
  return names[static_cast<int>(key)];
}

const char* nameOf(PadButton button) {
  constexpr const char* names[]{"A",      "B",    "X",      "Y",      "Start",
                                "Select", "D-up", "D-down", "D-left", "D-right"};
  return names[static_cast<int>(button)];
}

const char* nameOf(Hands hands) {
  constexpr const char* names[]{"keyboard", "mouse", "touch", "gamepad"};
  return names[static_cast<int>(hands)];
}

std::string placeOf(Vec2 at) {
  return "(" + std::to_string(static_cast<int>(at.x)) + ", " +
         std::to_string(static_cast<int>(at.y)) + ")";
}

// Whether clicking or touching it pauses the stage.
bool pauses(const Instance& one) {
  // The buttons of the pad on the screen share a class, so the sprite tells which of them pauses,
  // and it has to be known in both its looks, at rest and pressed.
  if (dynamic_cast<const btn_pc_pause*>(&one)) return true;
  const auto* pad = dynamic_cast<const p_gamepad_button*>(&one);
  return pad &&
         (pad->sprite == &spr_hud_default_pause || pad->sprite == &spr_hud_default_pause_pressed);
}

// One of the things, each as likely as the weight that `weigh` gives it; null if there are none.
template <class Weigh>
const Instance* pickAmong(Random& dice, const std::vector<const Instance*>& things, Weigh weigh) {
  // Draws as pick() does, but from a list built at run time. `weigh` is called for the sum and
  // again in the walk, so it must give the same answer both times.
  double total = 0;
  for (const Instance* one : things) total += weigh(*one);
  double roll = dice.real(0, total);
  for (const Instance* one : things) {
    if ((roll -= weigh(*one)) < 0) return one;
  }
  return things.empty() ? nullptr : things.back();
}

// Some systems list a pad by a plain name, some by a numbered one, some twice.
constexpr const char* padNames[]{"", "Gamepad", "Controller 1", "XInput Controller 2"};

}  // namespace

Monkey::Monkey(std::uint64_t seed) { dice_.seed(seed); }

Monkey::~Monkey() = default;

// Only what belongs to the game goes. The dice, the journal and the tick count run on, so that one
// seed covers a whole row of games. The bot goes first, since its destructor lets go of the
// controls through the driver it was given, which must still be alive.
void Monkey::startOver() {
  bot_.reset();
  stage_ = {};
  keys_ = {};
  mouse_ = {};
  fingers_ = {};
  padButtons_ = {};
  sticks_ = {};
  note("starts the game again");
}

void Monkey::play(Driver& driver) {
  driver_ = &driver;
  ++ticks_;
  noticeTheStage();
  letGoOfWhatIsDue();

  // The count goes down before the stage is looked at. A turn of 3 ticks plays one in
  // playWithBot() and two here; in the next tick the count reaches 0 and the bot is dropped, whose
  // destructor lets go of its controls. A window opening or the hero going ends the turn early.
  if (bot_ && (--botLeft_ <= 0 || !botMayPlay())) {
    bot_.reset();
    note("takes the controls back from the bot");
  }
  if (bot_) {
    // Even then a hand slips now and then.
    if (chance(dice_, 0.02)) actWith(hands_);
    // Bot::play() lets the tick pass itself, so this way out must not reach driver.tick() below,
    // or two ticks would go by in one call. playWithBot() ends the same way.
    bot_->play();
    return;
  }
  if (botMayPlay() && chance(dice_, 1.0 / 200)) return playWithBot();

  chooseHands();
  const double eagerness = where() == Where::stage ? 0.3 : 0.12;
  if (chance(dice_, eagerness)) actWith(hands_);
  if (chance(dice_, 0.005)) actWith(static_cast<Hands>(dice_.between(0, 3)));
  if (chance(dice_, turnsAwayPerTick)) {
    // The holds are forgotten together with the focus, so that none of them counts down to a
    // release afterwards. Those of the pad are left to run out in their own time.
    driver.game.input.loseFocus();
    keys_ = {};
    mouse_ = {};
    fingers_ = {};
    note("switches to another window and back");
  }
  if (chance(dice_, closesPerTick)) {
    driver.game.input.quitRequested = true;
    note("closes the window");
  }
  driver.tick();
}

void Monkey::noticeTheStage() {
  p_level_controller* stage = driver_->game.find<p_level_controller>();
  // A stage other than the remembered one starts the count afresh, so that its first tick counts
  // as 1 and boredom with one stage does not carry over to the next.
  if (stage != stage_.get()) {
    stage_ = stage ? Ref(*stage) : Ref<p_level_controller>();
    ticksInStage_ = 0;
  }
  ++ticksInStage_;
}

// On the keyboard in a stage, the four keys weighed by this add up to 3.5 times the urge, against
// 19.3 for the rest: about 2 picks in 100 at first, about 15 once bored.
double Monkey::urgeToPause() const { return ticksInStage_ > boredAfter.whole() ? 1 : pauseLiking; }

double Monkey::liking(const Instance& one) const { return pauses(one) ? urgeToPause() : 1; }

Monkey::Where Monkey::where() const {
  Game& game = driver_->game;
  if (!game.find<p_level_controller>()) return Where::menu;
  for (const p_window& window : game.all<p_window>()) {
    if (window.visible) return Where::menu;
  }
  return Where::stage;
}

void Monkey::letGoOfWhatIsDue() {
  Input& input = driver_->game.input;
  // Runs at the start of a tick, before new presses, so a hold of n ticks lasts for n ticks of the
  // game: with 1, the press is made, one tick passes, and the next call lets go here. held() comes
  // first in each test, so that a control at rest neither counts below zero nor is released again.
  for (std::size_t key = 0; key < keys_.size(); ++key) {
    if (keys_[key].held() && --keys_[key].ticksLeft == 0)
      input.setKey(static_cast<Key>(key), false);
  }
  if (mouse_.held() && --mouse_.ticksLeft == 0) input.mouse.set(MouseButton::left, false);
  for (std::size_t finger = 0; finger < fingers_.size(); ++finger) {
    if (!fingers_[finger].held() || --fingers_[finger].ticksLeft > 0) continue;
    input.liftFinger(static_cast<std::int64_t>(finger));
    // The first finger is the system's mouse as well.
    if (finger == 0) input.mouse.set(MouseButton::left, false);
  }
  for (int slot = 0; slot < padSlotsUsed; ++slot) {
    Pad& pad = input.pads[slot];
    for (std::size_t button = 0; button < padButtons_[slot].size(); ++button) {
      Hold& hold = padButtons_[slot][button];
      if (hold.held() && --hold.ticksLeft == 0) pad.set(static_cast<PadButton>(button), false);
    }
    if (sticks_[slot].held() && --sticks_[slot].ticksLeft == 0) pad.leftStick = {};
  }
}

bool Monkey::botMayPlay() const {
  // A window wants buttons, which the bot does not see.
  return where() == Where::stage && driver_->game.find<p_player>();
}

void Monkey::playWithBot() {
  // Not by mouse: a bot that plays by mouse cannot let go once the stage's buttons have gone.
  const bool pad = driver_->game.padInUse();
  // With no pad in use its weight is 0, which leaves the keyboard 2 in 3 and touch 1 in 3; with
  // one, the odds are 2, 1 and 2 in 5.
  const Hands hands = pick(
      dice_,
      {std::pair{Hands::keyboard, 2.0}, {Hands::touch, 1.0}, {Hands::gamepad, pad ? 2.0 : 0.0}});
  botLeft_ = dice_.between(5, 60) * framesPerSecond;
  bot_ = std::make_unique<Bot>(*driver_, hands);
  note(std::string("lets the bot play by ") + nameOf(hands) + " for " +
       std::to_string(botLeft_ / framesPerSecond) + " s");
  bot_->play();
}

void Monkey::chooseHands() {
  // The count starts at 0, so the first call draws at once. It stands still during the bot's
  // turns, because play() returns before it gets here.
  if (--handsLeft_ > 0) return;
  handsLeft_ = dice_.between(3, 30) * framesPerSecond;
  if (where() == Where::stage) {
    hands_ = pick(dice_, {std::pair{Hands::keyboard, 3.0},
                          {Hands::mouse, 2.0},
                          {Hands::touch, 2.0},
                          {Hands::gamepad, 2.0}});
  } else {
    hands_ = pick(dice_, {std::pair{Hands::keyboard, 1.0},
                          {Hands::mouse, 4.0},
                          {Hands::touch, 2.0},
                          {Hands::gamepad, 2.0}});
  }
}

void Monkey::actWith(Hands hands) {
  switch (hands) {
    case Hands::keyboard:
      return useKeyboard();
    case Hands::mouse:
      return useMouse();
    case Hands::touch:
      return useFinger();
    case Hands::gamepad:
      return useGamepad();
  }
}

void Monkey::useKeyboard() {
  const bool stage = where() == Where::stage;
  const Key key = stage ? pick(dice_, {std::pair{Key::left, 3.0},
                                       {Key::right, 4.0},
                                       {Key::a, 2.0},
                                       {Key::d, 3.0},
                                       {Key::up, 2.0},
                                       {Key::w, 1.0},
                                       {Key::space, 4.0},
                                       {Key::enter, urgeToPause()},
                                       {Key::escape, 1.5 * urgeToPause()},
                                       {Key::m, 0.5 * urgeToPause()},
                                       {Key::h, 0.5 * urgeToPause()},
                                       {Key::shift, 0.2},
                                       {Key::backspace, 0.1}})
                        : pick(dice_, {std::pair{Key::left, 1.0},
                                       {Key::right, 1.0},
                                       {Key::up, 1.0},
                                       {Key::a, 0.5},
                                       {Key::d, 0.5},
                                       {Key::w, 0.5},
                                       {Key::space, 1.0},
                                       {Key::enter, 2.0},
                                       {Key::escape, 2.0},
                                       {Key::m, 0.3},
                                       {Key::h, 0.3},
                                       {Key::shift, 0.2},
                                       {Key::backspace, 0.03}});
  // The key drawn may be down already; drawing it again lets go early and clears the hold, so that
  // letGoOfWhatIsDue() does not release it a second time.
  Hold& hold = keys_[static_cast<std::size_t>(key)];
  Input& input = driver_->game.input;
  if (hold.held()) {
    hold = {};
    input.setKey(key, false);
    note(std::string("lets go of ") + nameOf(key));
    return;
  }
  // A tap quicker than a tick still counts: pressed, held and let go in one.
  if (chance(dice_, 0.1)) {
    input.setKey(key, true);
    input.setKey(key, false);
    note(std::string("taps ") + nameOf(key) + " between two ticks");
    return;
  }
  const bool walksOrFights = key != Key::enter && key != Key::escape && key != Key::backspace &&
                             key != Key::m && key != Key::h;
  hold.ticksLeft =
      walksOrFights && chance(dice_, 0.6) ? dice_.between(5, 120) : dice_.between(1, 4);
  input.setKey(key, true);
  note(std::string("presses ") + nameOf(key) + " for " + std::to_string(hold.ticksLeft));
}

void Monkey::useMouse() {
  Mouse& mouse = driver_->game.input.mouse;
  if (mouse_.held()) {
    // Drags to somewhere else, or lets go where it is.
    if (chance(dice_, 0.3)) {
      mouse.position = target();
      note("drags the mouse to " + placeOf(mouse.position));
    } else {
      mouse_ = {};
      mouse.set(MouseButton::left, false);
      note("lets go of the mouse button");
    }
    return;
  }
  const Vec2 at = target();
  // Of the actions with a free button, 20 in 100 only move, 8 click between two ticks (a tenth of
  // the other 80) and 72 press for a while.
  if (chance(dice_, 0.2)) {
    mouse.position = at;
    note("moves the mouse to " + placeOf(at));
    return;
  }
  if (chance(dice_, 0.1)) {
    mouse.position = at;
    mouse.set(MouseButton::left, true);
    mouse.set(MouseButton::left, false);
    note("clicks at " + placeOf(at) + " between two ticks");
    return;
  }
  // Mostly a click; sometimes a long press, as on a walking button.
  pressMouse(at, chance(dice_, 0.7) ? dice_.between(1, 6) : dice_.between(10, 90));
}

void Monkey::pressMouse(Vec2 at, int ticks) {
  Mouse& mouse = driver_->game.input.mouse;
  mouse.position = at;
  mouse.set(MouseButton::left, true);
  mouse_.ticksLeft = ticks;
  note("clicks at " + placeOf(at) + " for " + std::to_string(ticks));
}

void Monkey::useFinger() {
  const int finger = dice_.between(0, fingerCount - 1);
  Input& input = driver_->game.input;
  Hold& hold = fingers_[static_cast<std::size_t>(finger)];
  if (hold.held()) {
    hold = {};
    input.liftFinger(finger);
    if (finger == 0) input.mouse.set(MouseButton::left, false);
    note("lifts finger " + std::to_string(finger));
    return;
  }
  Vec2 at = target();
  // In a stage, fingers go mostly to the pad on the screen, whose buttons lie on its touch areas.
  if (where() == Where::stage && chance(dice_, 0.7)) {
    std::vector<const Instance*> pads;
    for (const p_gamepad_button& button : driver_->game.all<p_gamepad_button>()) {
      pads.push_back(&button);
    }
    const auto weigh = [this](const Instance& one) { return liking(one); };
    if (const Instance* pad = pickAmong(dice_, pads, weigh)) {
      // The button's position is taken as a point of the screen as it is, unlike the boxes in
      // target(), which go through toScreen().
      at = dice_.around(pad->position, {40, 40});
    }
  }
  hold.ticksLeft = chance(dice_, 0.5) ? dice_.between(1, 6) : dice_.between(10, 120);
  input.moveFinger(finger, at);
  // The first finger moves the mouse along with it. The time of that button is kept by the
  // finger's hold and not by mouse_, so lifting the finger has to release both.
  if (finger == 0) {
    input.mouse.position = at;
    input.mouse.set(MouseButton::left, true);
  }
  note("lays finger " + std::to_string(finger) + " on " + placeOf(at) + " for " +
       std::to_string(hold.ticksLeft));
}

void Monkey::useGamepad() {
  Input& input = driver_->game.input;
  const int slot = chance(dice_, 0.8) ? 0 : 1;
  Pad& pad = input.pads[slot];
  if (!pad.connected) {
    if (slot == 1 && !chance(dice_, 0.2)) return;
    pad = {};
    pad.connected = true;
    pad.description = dice_.choose(padNames);
    note("plugs a pad named \"" + pad.description + "\" into slot " + std::to_string(slot));
    return;
  }
  if (chance(dice_, 0.01)) {
    pad = {};
    // The holds go with the pad, so that nothing counts down to a release on an empty slot or on
    // the next pad plugged in.
    padButtons_[slot] = {};
    sticks_[slot] = {};
    note("pulls the pad out of slot " + std::to_string(slot));
    return;
  }
  if (chance(dice_, 0.7)) {
    pressPadButton(pad, slot);
  } else {
    tiltStick(pad, slot);
  }
}

void Monkey::pressPadButton(Pad& pad, int slot) {
  const bool stage = where() == Where::stage;
  // In a stage the weights come to about 10, of which left and right have 5, so about half of the
  // picks walk.
  const PadButton button = pick(dice_, {std::pair{PadButton::a, 3.0},
                                        {PadButton::b, stage ? 0.5 : 1.0},
                                        {PadButton::x, 0.3},
                                        {PadButton::y, stage ? 0.5 : 0.3},
                                        {PadButton::start, stage ? urgeToPause() : 1.0},
                                        {PadButton::select, 0.5 * (stage ? urgeToPause() : 0.6)},
                                        {PadButton::up, stage ? 0.3 : 1.0},
                                        {PadButton::down, stage ? 0.3 : 1.0},
                                        {PadButton::left, stage ? 2.0 : 1.0},
                                        {PadButton::right, stage ? 3.0 : 1.0}});
  Hold& hold = padButtons_[slot][static_cast<std::size_t>(button)];
  if (hold.held()) {
    hold = {};
    pad.set(button, false);
    note(std::string("lets go of pad ") + nameOf(button));
    return;
  }
  if (chance(dice_, 0.1)) {
    pad.set(button, true);
    pad.set(button, false);
    note(std::string("taps pad ") + nameOf(button) + " between two ticks");
    return;
  }
  const bool walks = button == PadButton::left || button == PadButton::right;
  hold.ticksLeft = walks && chance(dice_, 0.6) ? dice_.between(5, 120) : dice_.between(1, 5);
  pad.set(button, true);
  note(std::string("presses pad ") + nameOf(button) + " for " + std::to_string(hold.ticksLeft));
}

void Monkey::tiltStick(Pad& pad, int slot) {
  // Kinds 0 and 1 both tilt sideways, so that gets 2 tilts in 5 and each other kind 1. A new tilt
  // replaces the old one and its time.
  const int kind = dice_.between(0, 4);
  Vec2 tilt;
  if (kind <= 1) {
    tilt = {dice_.sign() * dice_.real(0.5, 1), dice_.real(-0.2, 0.2)};  // left or right
  } else if (kind == 2) {
    tilt = {dice_.real(-0.2, 0.2), dice_.sign() * dice_.real(0.5, 1)};  // up or down
  } else if (kind == 3) {
    tilt = {dice_.real(-1, 1), dice_.real(-1, 1)};
  } else {
    tilt = {dice_.real(-0.3, 0.3), dice_.real(-0.3, 0.3)};  // about the dead zone
  }
  pad.leftStick = tilt;
  sticks_[slot].ticksLeft = dice_.between(1, 60);
  note("tilts the stick to (" + std::to_string(tilt.x) + ", " + std::to_string(tilt.y) + ") for " +
       std::to_string(sticks_[slot].ticksLeft));
}

Vec2 Monkey::target() {
  Game& game = driver_->game;
  if (chance(dice_, 0.75)) {
    // What is in sight and takes a click; what shows is likelier than what does not.
    std::vector<const Instance*> clickable;
    for (const Instance& one : game.all<Instance>()) {
      if (one.takesClicks() && one.box().overlaps(game.view)) clickable.push_back(&one);
    }
    // With the urge to pause at 0.1, a visible pause button weighs 0.6, less than an unseen thing
    // at 1 and a tenth of another visible one at 6.
    const auto weigh = [this](const Instance& one) { return liking(one) * (one.visible ? 6 : 1); };
    if (const Instance* chosen = pickAmong(dice_, clickable, weigh)) {
      const Box box = chosen->box();
      return game.toScreen(dice_.around(box.centre(), box.size() / 4));
    }
  }
  // Reached when the first roll fails or nothing in view takes a click. While there is something
  // to click, about 1 aim in 80 goes off the screen (0.25 x 0.05).
  if (chance(dice_, 0.05)) return {dice_.real(-200, screenSize.x + 200), -50};  // off the screen
  return {dice_.real(0, screenSize.x), dice_.real(0, screenSize.y)};
}

void Monkey::note(const std::string& what) {
  journal_.push_back("tick " + std::to_string(ticks_) + ": " + what);
  if (journal_.size() > journalLength) journal_.pop_front();
}

}  // namespace drel
