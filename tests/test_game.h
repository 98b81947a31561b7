#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "runtime/headless/headless_platform.h"
#include "tools/driver/driver.h"

namespace drel {

// The machine under a `TestGame`; a base of its own, so that it outlives the game.
struct TestMachine {
  HeadlessPlatform platform{textsFolder()};
};

// A fresh headless game, not yet started: set `platform` up if need be, then `enter` a room.
class TestGame : public TestMachine, public Driver {
 public:
  // `gameKeys` are lines of the save's section GAME, as in "Keys=5\nHeroCoins=100", which take the
  // place of a new file's.
  explicit TestGame(std::string_view gameKeys = "");
  // Fails the test if the game asked for a text that the language file lacks.
  ~TestGame() override;

  // What "Options.ini" holds now.
  std::optional<int> saved(const std::string& key, const std::string& section = "GAME");
  const std::string& text(std::string_view key) { return game.texts.localizedString(key); }

  int timesPlayed(const Sound& sound) const;
  int timesPlayed(const Sound& sound, int priority) const;
  int timesLogged(std::string_view event) const;
  // The last event of that name; throws if there is none.
  const AnalyticsEvent::Values& logged(std::string_view event) const;

  // What the last frame showed.
  int timesDrawn(const Sprite& sprite) const;
  bool shows(std::string_view line) const;
};

}  // namespace drel
