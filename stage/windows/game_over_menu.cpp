/*
 * Runs the menu after the hero's death, with its title and three planks, and leads to the revive
 * window. Choosing to revive hides the planks and sets a flag that refuses further choices; a
 * timer then shows the planks again, clears the flag and spawns the window over them.
 */
#include "stage/windows/game_over_menu.h"

#include <cmath>

#include "stage/windows/revive.h"

namespace drel {

void obj_menu_gameover::create() {
  game().saveGame();
  game().logEvent("Restart", runValues({{"Stage", game().level}}));
  game().platform.audio().stopMusic();
  StageMenu::create();
  spawnPart<obj_gameover>({xbase, 100 * scale});
  br = addPlank<obj_pause_revive>(0, *this);
  brs = addPlank<obj_pause_restart>(1, *this);
  bt = addPlank<obj_pause_town>(2, *this);
  selection.applySelection(1);
}

void obj_menu_gameover::openRevive() {
  // A second press during the three frames' wait stops here, so one choice brings one window.
  if (!takesChoices()) return;
  poppause = true;
  for (const Ref<MenuPlank>& plank : {br, brs, bt}) {
    if (plank) plank->setVisible(false);
  }
  reviveTimer.set(3_frames);
}

// The window covers this menu, planks and all, until it closes.
void obj_menu_gameover::bringRevive() {
  poppause = false;
  for (const Ref<MenuPlank>& plank : {br, brs, bt}) {
    if (plank) plank->setVisible(true);
  }
  spawn<objRevive>({viewCentreX(), 240 * scale});
}

void obj_gameover::create() {
  sprite = &spr_gameover;
  look.scale = 1.25 * scale;
  look.alpha = 0;
  depth = depths::window;
  clickable = true;
  fadeTimer.set(1_frames);
}

void obj_gameover::fadeIn() {
  look.alpha += 0.15;
  // Steps of 0.15 pass 1 on the seventh frame, at 1.05, hence the clamp below.
  if (look.alpha < 1) return fadeTimer.set(1_frames);
  look.alpha = 1;
}

void obj_gameover::mouseRelease() {
  if (!visible) return;
  // Quarter turns wrap at 360, so the fourth click brings the title upright again.
  look.angle = std::fmod(look.angle + 90, 360);
  fxPlay(snd_gem);
  const Colour any = fromHsv(random().real(0, 255), random().real(0, 255), random().real(0, 255));
  look.tint = mix(colours::white, any, random().real(0, 100) / 100);
}

}  // namespace drel
