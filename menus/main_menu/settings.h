#pragma once

#include "framework/ui/window.h"

namespace drel {

// A plank of the settings and the languages: it acts as soon as it is clicked.
class SettingsPlank : public p_menu_button {
 protected:
  SettingsPlank(const char* textKey, int ornament) : textKey_(textKey), ornament_(ornament) {}

  void create() override;

 private:
  const char* textKey_;
  int ornament_;
};

// Switches between the window and the full screen, at once. The next save remembers it.
class btn_FS final : public SettingsPlank {
 public:
  btn_FS() : SettingsPlank("windowed", 1) {}

  void click() override;

  bool state = false;  // full screen

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  double labelReach() const override;
};

// Steps a volume from 0 to 10 and round to 0, which silences it; each step is saved at once.
class VolumeButton : public SettingsPlank {
 public:
  void click() override;

  int state = 0;

 protected:
  VolumeButton(const char* textKey, int ornament) : SettingsPlank(textKey, ornament) {}

  void create() override;
  virtual int& volume() const = 0;
  // The volume has come round to 0.
  virtual void silence() const = 0;
  virtual void applyVolume() const {}

 private:
  void draw(Canvas& canvas) override;
  double labelReach() const override;
};

// The volume of the sound effects.
class btn_Sound final : public VolumeButton {
 public:
  btn_Sound() : VolumeButton("sound", 2) {}

 private:
  int& volume() const override { return game().fx; }
  void silence() const override;
};

// The volume of the music, which starts the menu's tune again at once.
class btn_Music final : public VolumeButton {
 public:
  btn_Music() : VolumeButton("music", 3) {}

 private:
  int& volume() const override { return game().music; }
  void silence() const override;
  void applyVolume() const override;
};

// On to the credits.
class btn_About final : public SettingsPlank {
 public:
  btn_About() : SettingsPlank("about", 4) {}

  void click() override;
};

// On to the choice of a language.
class btn_Lang final : public SettingsPlank {
 public:
  btn_Lang() : SettingsPlank("languages", 5) {}

  void click() override;
};

// The settings hanging on the menu's post: the volumes, the screen on a desktop, the languages and
// the credits.
class objMainSettingsButtons final : public p_MenuBacks {
  void create() override;
  void draw(Canvas& canvas) override;
};

}  // namespace drel
