// Writes a PNG of each of the game's screens, and contact sheets of its sprites.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "runtime/warning.h"
#include "tools/gallery/contact_sheets.h"
#include "tools/gallery/scene.h"
#include "tools/gallery/studio.h"

namespace drel {
namespace {

constexpr std::string_view usage =
    "usage: drel_gallery DIR [--language=CODE] [PREFIX...]\n"
    "Shots are named start_*, stage_*, windows_*, heroes_*, foes_*, bosses_*, menu_*, town_*,\n"
    "notice_*, buttons_*, popups_*, ending_* and sheet_*; given prefixes, only the shots that "
    "begin\n"
    "with one are taken.\n";
constexpr std::string_view languageOption = "--language=";

// Real pictures and text, a save in memory and no sound.
class StudioPlatform final : public HeadlessPlatform {
 public:
  explicit StudioPlatform(Studio& studio) : HeadlessPlatform(DREL_DATA), studio_(studio) {}
  Video& video() override { return studio_; }
  void warn(std::string_view message) override { printWarning(message); }

 private:
  Studio& studio_;
};

// A script that fails does not keep the others from running. Returns whether all went well.
bool shootScreens(Studio& studio, const std::string& language) {
  const std::pair<std::string, Scripts> areas[] = {
      {"start_", startScripts()},    {"stage_", stageScripts()},  {"windows_", windowScripts()},
      {"heroes_", heroScripts()},    {"foes_", foeScripts()},     {"bosses_", bossScripts()},
      {"menu_", menuScripts()},      {"town_", townScripts()},    {"notice_", noticeScripts()},
      {"buttons_", buttonScripts()}, {"popups_", popupScripts()}, {"ending_", endingScripts()},
  };
  bool allWell = true;
  for (const auto& [prefix, scripts] : areas) {
    if (!studio.mayWant(prefix)) continue;
    for (const auto script : scripts) {
      try {
        // Each script gets a platform and a scene of its own, so that a save made by one does not
        // reach the next. The scene is built on the platform, so it comes second and goes first.
        StudioPlatform platform(studio);
        Scene scene(platform, studio, prefix);
        if (!language.empty()) scene.speak(language);
        script(scene);
      } catch (const std::exception& error) {
        printWarning(prefix + "*: " + error.what());
        allWell = false;
      }
    }
  }
  return allWell;
}

bool run(const std::vector<std::string>& arguments) {
  std::string language;
  std::vector<std::string> words;
  for (const std::string& argument : arguments) {
    if (argument.starts_with(languageOption)) {
      // For "--language=de" this leaves "de". With nothing after the sign it stays empty, which
      // counts as not given.
      language = argument.substr(languageOption.size());
    } else {
      words.push_back(argument);
    }
  }
  // The first word is the folder and the rest are prefixes, so a language option alone, or another
  // option in front such as --help, ends here with the usage and a failure.
  if (words.empty() || words.front().starts_with('-')) {
    std::cerr << usage;
    return false;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody here reads SDL's quit event
  // The studio is built on this window, so the window is made first and goes last.
  SdlWindow window(SdlWindow::Offscreen{});
  Studio studio(window, DREL_DATA, words.front(), {words.begin() + 1, words.end()});
  // Kept until the end, so that the contact sheets are shot even if a script failed, and the
  // failure still reaches the exit code.
  const bool allWell = shootScreens(studio, language);
  shootContactSheets(studio);
  return allWell;
}

}  // namespace
}  // namespace drel

int main(int argc, char** argv) {
  // Catches what shootScreens() does not, such as a failure in setting up the window or the
  // studio, or in the contact sheets.
  try {
    return drel::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    drel::printWarning(error.what());
    return EXIT_FAILURE;
  }
}
