#include "tools/gallery/scene.h"

#include <algorithm>
#include <stdexcept>

#include "framework/game_controller.h"
#include "tools/gallery/studio.h"

namespace drel {

void Scene::shoot(const std::string& name) {
  studio_.shoot(prefix_ + name, [this] { tick(); });
}

void Scene::speak(std::string_view code) {
  const auto language = std::ranges::find(languages, code, &Language::code);
  if (language == languages.end()) throw std::runtime_error("no language " + std::string(code));
  waitFor<_mgc>();
  game.setLanguage(*language);
}

}  // namespace drel
