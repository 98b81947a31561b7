/*
 * Carries out what the gallery's scripts ask of a scene, on top of the driver, and hands each shot
 * to the studio under the script's prefix.
 */
#include "tools/gallery/scene.h"

#include <algorithm>
#include <stdexcept>

#include "framework/game_controller.h"
#include "framework/ui/button.h"
#include "stage/player.h"
#include "stage/windows/how_to_play.h"
#include "tools/gallery/studio.h"

namespace drel {

void Scene::shoot(const std::string& name) {
  studio_.shoot(prefix_ + name, [this] { tick(); });
}

void Scene::speak(std::string_view code) {
  const auto language = std::ranges::find(languages, code, &Language::code);
  // An unknown code throws here, before the game's language is touched.
  if (language == languages.end()) throw std::runtime_error("no language " + std::string(code));
  waitFor<_mgc>();
  game.setLanguage(*language);
}

void Scene::enterStageToPlay(int stage, Hero hero) {
  enterStage(stage, hero);
  dismissHowToPlay();
}

void Scene::dismissHowToPlay() {
  // With no card up this returns without a click, so it may be called on any stage.
  if (!game.find<objHowToPlay>()) return;
  click<btn_pop_back>();
  waitUntil([this] { return game.find<objHowToPlay>() == nullptr; }, 2_s);
}

void Scene::heal() {
  if (const auto* hero = game.find<p_player>()) game.health = hero->maxhealth;
}

}  // namespace drel
