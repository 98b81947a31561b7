/*
 * Builds a row of three picture buttons from a table and carries out what is picked. `offer` hands
 * each button its entry, the delay and the callback. A click then stores the choice in the game at
 * once and starts the button's timer, which runs the callback when it ends; a locked button
 * refuses instead.
 */
#include "menus/choice/choice_rows.h"

#include "framework/notice.h"
#include "menus/title_bar.h"

namespace drel {
namespace {

// The order is that on screen, left to right; the number is cast to `Mode` and must match that
// enum.
constexpr std::array<Choice, 3> modes{{
    {"btn_mode_3", "slayer", Option::Lockmode3, 3, &pic_btn_mode_legendary_hd},
    {"btn_mode_2", "quest", Option::Lockmode2, 2, &pic_btn_mode_quest_hd},
    {"btn_mode_1", "rampage", Option::Lockmode1, 1, &pic_btn_mode_dragon_hd},
}};

constexpr std::array<Choice, 3> heroes{{
    {"btn_hero", "hero", Option::Lockhero, 1, &pic_btn_play_hero_hd},
    {"btn_ninja", "ninja", Option::Lockninja, 2, &pic_btn_play_ninja_hd},
    {"btn_mage", "caster", Option::Lockmage, 3, &pic_btn_play_caster_hd},
}};

}  // namespace

void ChoiceButton::create() {
  p_menu_button::create();
  sprite = &spr_choice_button;
  look.scale = 2 * scale;
  text = localizedString(choice.textKey);
  locked = game().save.scp_readOption(choice.lock) == 1;
  spr = load(*choice.picture);
  drawTimer.set(1_frames);
}

void ChoiceButton::click() {
  if (locked) return refuse();
  // The screen is already on its way with the choice that was made.
  if (game().leavingRoom()) return;
  if (!leadOnTimer.running()) {
    // Of two choices made in quick succession, only the later leads on.
    for (ChoiceButton& other : game().all<ChoiceButton>()) other.leadOnTimer.cancel();
    fxPlay(snd_click);
    choose();
  }
  // A second click on the same button only restarts the delay. With slayer, quest and slayer
  // clicked in turn, quest has cancelled slayer's timer, so slayer is chosen anew.
  leadOnTimer.set(delay_);
}

void ChoiceButton::draw(Canvas& canvas) {
  if (!candraw) return;
  Button::draw(canvas);
  canvas.draw(spr, position);
  canvas.draw(locked ? spr_lock_border : spr_unlocked_selected, position, look);
  draw_text_drop_auto(canvas, position - scaled(0, sprite->size.y + nameGap), text, {.size = 2},
                      drawnSize().x);
  if (locked) {
    draw_text_drop_auto(canvas, position + scaled(0, sprite->size.y + 21),
                        localizedString("locked"), {.size = 2},
                        spr_lock_border.size.x * look.scale.x);
  }
  drawPointer(canvas);
}

void p_btn_mode::create() {
  ChoiceButton::create();
  nameGap = 20;
}

void p_btn_mode::choose() {
  game().gamemode = static_cast<Mode>(choice.mode);
  // For rampage the mode settles the hero as well.
  if (game().gamemode == Mode::rampage) game().chooseHero(Hero::dragon);
}

void p_btn_mode::refuse() {
  ChoiceButton::refuse();
  if (static_cast<Mode>(choice.mode) == Mode::slayer)
    scpLockedPrompt(game(), localizedString("ad9"));
}

void p_btn_character::create() {
  ChoiceButton::create();
  level = game().save.scp_readOption(heroOption(static_cast<Hero>(choice.mode), Stat::Level));
}

void p_btn_character::draw(Canvas& canvas) {
  ChoiceButton::draw(canvas);
  if (!candraw || locked) return;
  // The text starts `inset` left of the middle and may reach as far to the right: a sprite 120
  // high gives 100, so at most 200 units of width.
  const double inset = sprite->size.y - 20;
  draw_text_drop_auto(canvas, position + scaled(-inset, inset), "LvL. " + std::to_string(level + 1),
                      {.size = 2, .align = Align::left}, 2 * inset * scale);
}

template <class ButtonType>
void obj_cm_switch::offer(const std::array<Choice, 3>& choices) {
  // This sets `depth`, which `addButton` reads, so it must come before the buttons are made.
  p_MenuBacks::create();
  for (int i = 0; i < std::ssize(choices); ++i) {
    // The factor runs -1, 0, 1, which centres the row. A button keeps a reference to its entry, so
    // the table must outlive it.
    addChoice<ButtonType>(position + scaled(315 * (i - 1), 0), choices[i], delay_, chosen_);
  }
  mui = load(pic_SelectMode_sd);
  selection.applySelection(1);
}

void obj_cm_switch::navigate(Direction direction) {
  selection.move(direction == Direction::up || direction == Direction::left ? -1 : 1);
}

void obj_cm_switch::draw(Canvas& canvas) {
  // Without its picture the row shows no title or prompts either.
  if (!mui) return;
  canvas.draw(mui, position - scaled(495, 180), {.scale = {2, 1.7}});
  drawTitleBar(canvas, bar_, position - scaled(0, 256), localizedString(titleKey_));
  drawPrompt(canvas, prompts::menuA, localizedString("accept_gs"));
  drawPrompt(canvas, prompts::menuB, localizedString("back"));
}

void objModeButtons::create() { offer<p_btn_mode>(modes); }

void objCharacterButtons::create() { offer<p_btn_character>(heroes); }

}  // namespace drel
