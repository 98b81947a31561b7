#include "menus/town_popups/boards.h"
#include "menus/town_popups/hire_popup.h"
#include "menus/town_popups/key_bank.h"
#include "menus/town_popups/stage_select.h"
#include "tests/town_popups/popup_hands.h"

namespace drel {
namespace {

struct Popup {
  const char* name;
  void (*open)(Game&);
  const char* closeKey;
};

constexpr Popup popups[] = {
    {"stage select", openStageSelect, "back"}, {"key bank", openKeyBank, "close"},
    {"hire popup", openHirePopup, "close"},    {"quest board", openQuestBoard, "close"},
    {"deeds board", openDeedsBoard, "close"},
};

// Without a pad the way out shows as a labelled plate to click; with one, as the prompt for B.
TEST(TownPopups, EachIsLeftByTheMouseAloneOrByThePadAlone) {
  for (const Popup& popup : popups) {
    for (const bool withPad : {false, true}) {
      SCOPED_TRACE(testing::Message() << popup.name << (withPad ? ", B" : ", click"));
      TestGame t;
      enterTown(t, withPad);
      const int pictures = t.platform.screen.loadedPictures;
      popup.open(t.game);
      t.wait(0.5_s);
      ASSERT_TRUE(popupOpen(t.game));
      auto& close = t.the<btn_pop_back>();
      EXPECT_EQ(close.text, t.text(popup.closeKey));
      EXPECT_EQ(t.timesDrawn(spr_gs_b), 1);
      EXPECT_EQ(t.timesDrawn(spr_plate) > 0, !withPad);
      if (withPad) {
        t.tap(PadButton::b);
      } else {
        t.click(close);
      }
      EXPECT_TRUE(popupOpen(t.game));
      t.wait(0.25_s);
      EXPECT_FALSE(popupOpen(t.game));
      EXPECT_EQ(t.game.count<Button>(), 0);
      EXPECT_EQ(t.platform.screen.loadedPictures, pictures);
      EXPECT_TRUE(t.platform.screen.loadedFonts.count("ru.ttf") == 0);
    }
  }
}

// The pointer that marks what a popup shows is drawn at twice its own size on the two grids, and
// at twice the game's scale in the hire popup, where the portraits are larger.
TEST(TownPopups, ThePointerIsDrawnAtTheSizeOfItsPopup) {
  const std::pair<Popup, double> cases[] = {{popups[0], 2}, {popups[3], 2}, {popups[2], 2 * scale}};
  for (const auto& [popup, size] : cases) {
    SCOPED_TRACE(popup.name);
    TestGame t;
    enterTown(t, false);
    popup.open(t.game);
    t.wait(0.5_s);
    const Vec2 zoom = t.game.toScreen({1, 1}) - t.game.toScreen({0, 0});
    int pointers = 0;
    for (const auto& drawn : t.platform.screen.sprites) {
      if (drawn.sprite != &spr_pointer_small_sd) continue;
      ++pointers;
      EXPECT_DOUBLE_EQ(drawn.look.scale.x / zoom.x, size);
      EXPECT_DOUBLE_EQ(drawn.look.scale.y / zoom.y, size);
    }
    EXPECT_EQ(pointers, 1);
  }
}

// One popup at a time: while one is open, or the stage select is on its way, no other opens.
TEST(TownPopups, NoneOpensOverAnother) {
  for (const Popup& first : popups) {
    SCOPED_TRACE(first.name);
    TestGame t;
    enterTown(t, false);
    first.open(t.game);
    t.tick(5);
    for (const Popup& second : popups) second.open(t.game);
    t.tick(5);
    EXPECT_EQ(t.game.count<p_town_popup>(), 1);
  }
}

// The end of the room takes every popup with it, and the pictures it loaded: leaving the town with
// one open leaves as many loaded as leaving it with none.
TEST(TownPopups, LeavingTheTownClosesThem) {
  const auto picturesAfterLeaving = [](void (*open)(Game&)) {
    TestGame t;
    enterTown(t, false);
    const int inTown = t.platform.screen.loadedPictures;
    if (open) {
      open(t.game);
      t.tick(5);
      EXPECT_GT(t.platform.screen.loadedPictures, inTown);
    } else {
      t.tick(5);
    }
    t.enter(Room::rm_ending_hd);
    EXPECT_FALSE(popupOpen(t.game));
    EXPECT_EQ(t.game.count<Button>(), 0);
    EXPECT_EQ(t.game.count<objPointerSmall>(), 0);
    return t.platform.screen.loadedPictures;
  };
  const int withNone = picturesAfterLeaving(nullptr);
  for (const Popup& popup : popups) {
    SCOPED_TRACE(popup.name);
    EXPECT_EQ(picturesAfterLeaving(popup.open), withNone);
  }
}

}  // namespace
}  // namespace drel
