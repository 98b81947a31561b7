#pragma once

#include "menus/main_menu/scenery.h"
#include "menus/main_menu/settings.h"

namespace drel {

// One of the ten languages, by its place on the panel.
struct LanguageChoice {
  const char* name;
  const char* textKey;  // of its name, written in its own script in every language
  int laid;             // counted from 1, in the order of the panel
  int vine;
};

// Switches every text and the font to its language, at once.
class LanguageButton final : public SettingsPlank {
 public:
  explicit LanguageButton(const LanguageChoice& choice)
      : SettingsPlank(choice.textKey, choice.vine), choice(choice) {}

  void click() override;

  const LanguageChoice& choice;
};

// The ten languages in two columns, on two posts of their own.
class objMainLangs final : public p_MenuBacks {
  void create() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;
  void raisePosts();

  Ref<obj_post> post1;
  Ref<obj_post> post2;
  Timer postsTimer{this, [this] { raisePosts(); }};
};

}  // namespace drel
