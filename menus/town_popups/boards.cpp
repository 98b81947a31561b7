/*
 * Builds two town windows: a grid of record tiles with details for the chosen one, and a table of
 * scores. A tile hands its number to the board when clicked; refreshDetails then reads `selected`,
 * moves the pointer and composes the two texts that draw paints. The tiles read their locks once,
 * on creation. The score table looks up its words once too, but reads the scores from the save at
 * each draw.
 */
#include "menus/town_popups/boards.h"

#include "framework/records.h"
#include "framework/ui/text.h"
#include "menus/title_bar.h"

namespace drel {
namespace {

constexpr std::array<const Sprite*, recordCount> questPictures{
    &pic_ach_1, &pic_ach_2, &pic_ach_3, &pic_ach_4, &pic_ach_5,
    &pic_ach_6, &pic_ach_7, &pic_ach_8, &pic_ach_9, &pic_ach_10,
};

constexpr int questsInARow = 5;
constexpr int countedQuests = 8;

}  // namespace

p_questbutton::p_questbutton(quest_popup& board, int tid) : board_(board), tid(tid) {}

void p_questbutton::create() {
  p_menu_button::create();
  text = std::to_string(tid);
  color = colours::white;
  // Just the value 1 counts as locked; with anything else in the option the tile shows the green
  // check.
  locked = game().save.scp_readOption(recordLock(tid)) == 1;
  // `tid` counts from 1 and the array from 0, so it must lie between 1 and recordCount;
  // quest_popup::create passes i + 1.
  picture_ = load(*questPictures[tid - 1]);
  sprite = questPictures[tid - 1];
  look.scale = scale;
}

void p_questbutton::click() {
  p_menu_button::click();
  if (board_) board_->show(tid);
}

void p_questbutton::draw(Canvas& canvas) {
  canvas.draw(picture_, position, {.scale = 2});
  draw_text_drop(canvas, position + scaled(-40, 40), text, {});
  if (locked) {
    canvas.draw(spr_black, position, {.scale = 4 * scale, .alpha = 0.5});
    canvas.draw(spr_stage_locked, position, {.scale = scale});
  } else {
    canvas.draw(spr_check_green_sd, position + scaled(60, -50), {.scale = scale});
  }
}

void quest_popup::create() {
  p_town_popup::create();
  title = localizedString("questboard");
  game().logEvent("Opened Quests");
  picture_ = load(pic_stage_select_UI_sd);
  for (int i = 0; i < std::ssize(buttons); ++i) {
    // The column number minus 2 runs from -2 to 2, which centres the five columns on the window.
    // Index 7 falls in column 2 of the second row and gives {0, 5}; index 0 gives {-340, -190}.
    const Vec2 place{170.0 * (i % questsInARow - 2), i < questsInARow ? -190.0 : 5.0};
    buttons[i] = addChoice<p_questbutton>(position + place * scale, *this, i + 1);
  }
  rowStep = questsInARow;
  addCloseButton(position + scaled(400, 315));
  addPointer(2);
  // Needs the tiles and the pointer in place, as it looks up the selected tile and points at it.
  refreshDetails();
  // The tiles and the close button got their places from the position before this shift. What draw
  // places from `position` therefore stands 5 * scale off from where it would without it.
  position.y += 5 * scale;
  applyPopupSelection(1);
}

void quest_popup::refreshDetails() {
  // Must come before the indexing below: a selection of 0, or one past the last record, becomes 1.
  if (selected < 1 || selected > recordCount) selected = 1;
  if (const p_questbutton* shown = buttons[selected - 1].get()) pointAt(*shown, 50);
  const std::string n = std::to_string(selected);
  const std::string& goal = localizedString("ad" + n);
  // The last two quests are done once, and have no number to reach.
  setDetails(localizedString("at" + n),
             selected <= countedQuests ? withNumber(goal, records[selected - 1].goal) : goal);
}

void quest_popup::draw(Canvas& canvas) {
  if (!candraw || !picture_) return;
  canvas.draw(picture_, position - scaled(438, 310), {.scale = {2.35, 2.2}});
  drawDetails(canvas, {.bar = &spr_bar_green,
                       .barY = -350,
                       .textAt = {-75, 200},
                       .textSize = font_scale_small,
                       .text2At = {-75, 250},
                       .maxWidth = 760 * scale});
}

void deeds_popup::create() {
  p_town_popup::create();
  game().logEvent("Opened Deeds");
  title2 = localizedString("deeds_h");
  addCloseButton(position + scaled(275, 280));
  picture_ = load(pic_Deeds_UI_sd);
  pts = localizedString("pts");
  lev = localizedString("level");
  hl = localizedString("highlevel");
  hs = localizedString("totalscore");
  for (int i = 0; i < stageCount; ++i) {
    stageNames[i] = localizedString("stage" + std::to_string(i + 1));
  }
}

std::string_view deeds_popup::scp_forDeedsDrawEvent(int n) const {
  return n >= 1 && n <= stageCount ? stageNames[n - 1] : std::string_view();
}

void deeds_popup::draw(Canvas& canvas) {
  if (!candraw || !picture_) return;
  canvas.draw(picture_, position - scaled(459, 230), {.scale = {2, 2.2}});
  drawTitleBar(canvas, spr_bar_blue, position - scaled(0, 290), title2);

  const SaveStore& save = game().save;
  constexpr double columnWidth = 340 * scale;
  // The two texts start from the outer edges, 350 to either side, and grow inwards. Each may take
  // 340 of the 700 between them, which leaves a gap of 20 in the middle.
  const auto row = [&](double height, std::string_view left, const std::string& right) {
    draw_text_drop_auto(canvas, position + scaled(-350, height), left,
                        {.size = font_scale_small, .align = Align::left}, columnWidth);
    draw_text_drop_auto(canvas, position + scaled(350, height), right,
                        {.size = font_scale_small, .align = Align::right}, columnWidth);
  };
  for (int stage = 1; stage <= stageCount; ++stage) {
    // Stage 1 stands at -190 and stage 8 at 90, in steps of 40, so the two summary rows at 145 and
    // 185 come below them.
    row(-(230 - 40 * stage), scp_forDeedsDrawEvent(stage),
        std::to_string(save.scp_readScore(stageScore(stage))) + " " + pts);
  }
  // Levels count from 0 and show from 1.
  row(145, hl, lev + " " + std::to_string(save.scp_readScore(Score::LVL_) + 1));
  row(185, hs, std::to_string(save.scp_readScore(Score::Score_)) + " " + pts);
}

}  // namespace drel
