/*
 * Looks up the folder the game reads from and the one it saves to, both starting from paths SDL
 * gives. A missing data folder throws, while a missing save folder costs only a warning and an
 * empty result.
 */
#include "runtime/sdl/folders.h"

#include <stdexcept>
#include <string>

#include "runtime/sdl/handles.h"
#include "runtime/warning.h"

namespace drel {

using SdlString = Handle<char, SDL_free>;

std::filesystem::path findDataFolder(const char* name) {
  const SdlString base(SDL_GetBasePath());
  // Without a base path the search starts in the current directory, trying "data" and then
  // "../share/<name>".
  const std::filesystem::path program = base ? base.get() : ".";
  const std::filesystem::path beside = (program / "data").lexically_normal();
  const std::filesystem::path installed = (program / "../share" / name).lexically_normal();
  for (const std::filesystem::path& folder : {beside, installed}) {
    std::error_code error;
    // Given an error code, this returns false for an unreadable path instead of throwing.
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  throw std::runtime_error("cannot find the game's data in " + beside.string() + " or " +
                           installed.string());
}

std::optional<std::filesystem::path> findSaveFolder(const char* name) {
  if (const SdlString folder{SDL_GetPrefPath("", name)}) return folder.get();
  printWarning(std::string("this game will not be saved: ") + SDL_GetError());
  return std::nullopt;
}

}  // namespace drel
