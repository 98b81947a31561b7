/*
 * Gives commands to `_mgc` and to the game's own sound and save calls, then reads what the
 * recording platform kept: the speaker's track, gain and start count, and the disk's contents and
 * writes. Most tests build a Controlled, set the live fields of `game`, give the command and look
 * at the record. Sounds can be checked at once, while a save reaches the file only with a tick.
 */
#include "framework/game_controller.h"

#include "tests/test_game.h"

namespace drel {
namespace {

// A game past its splashes, in a room that starts no music of its own.
class Controlled : public TestGame {
 public:
  Controlled() { enter(Room::rm_town_hd); }

  _mgc& controller() { return the<_mgc>(); }
  const RecordingAudio& speaker() const { return platform.speaker; }
};

TEST(Music, EachScreenAndStagePlaysItsTrackAtTheMusicVolume) {
  const std::tuple<void (_mgc::*)(), int, const Music*> tracks[] = {
      {&_mgc::playMenuMusic, 1, &mus_menu},        {&_mgc::playTownMusic, 1, &mus_town},
      {&_mgc::playStageMusic, 1, &mus_stage_1},    {&_mgc::playStageMusic, 2, &mus_stages_2_3},
      {&_mgc::playStageMusic, 3, &mus_stages_2_3}, {&_mgc::playStageMusic, 4, &mus_stages_4_6},
      {&_mgc::playStageMusic, 5, &mus_stage_5},    {&_mgc::playStageMusic, 6, &mus_stages_4_6},
      {&_mgc::playStageMusic, 7, &mus_stage_7},    {&_mgc::playStageMusic, 8, &mus_stage_8},
  };
  Controlled t;
  t.game.music = 4;
  int started = t.speaker().tracksStarted;
  for (const auto& [command, level, track] : tracks) {
    SCOPED_TRACE(track->name);
    // Only `playStageMusic` chooses by level; the menu and town rows carry a 1 to fill the column.
    t.game.level = level;
    (t.controller().*command)();
    EXPECT_EQ(t.speaker().music, track);
    // The volume setting counts in tenths, so 4 gives a gain of 0.4.
    EXPECT_DOUBLE_EQ(t.speaker().musicGain, 0.4);
    // The count must rise by one for each row, also where the track stays the same: stage 3
    // follows stage 2 with `mus_stages_2_3` and still starts it anew.
    EXPECT_EQ(t.speaker().tracksStarted, ++started);
  }
}

TEST(Music, NothingNewStartsAtVolumeZeroOrForAStageThatDoesNotExist) {
  Controlled t;
  t.controller().playMenuMusic();
  const int started = t.speaker().tracksStarted;

  // The menu track had to start at this same volume, so here the level alone holds the command
  // back.
  for (const int level : {0, -1, 9}) {
    t.game.level = level;
    t.controller().playStageMusic();
  }
  t.game.music = 0;
  // Stage 1 has a track, which leaves the zero volume as the only reason for silence.
  t.game.level = 1;
  t.controller().playTownMusic();
  t.controller().playStageMusic();

  // What played before goes on.
  EXPECT_EQ(t.speaker().music, &mus_menu);
  EXPECT_EQ(t.speaker().tracksStarted, started);
}

TEST(Music, ACommandBeforeTheControllerExistsDoesNothing) {
  TestGame t;
  t.tick();
  t.game.send(&_mgc::playMenuMusic);
  t.game.send(&_mgc::writeFullSave);
  EXPECT_EQ(t.platform.speaker.music, nullptr);
  EXPECT_EQ(t.game.count<_mgc>(), 0);
}

TEST(SoundEffects, PlayOnceAtTheEffectVolumeAndNotAtAllAtZero) {
  Controlled t;
  t.game.fx = 5;
  t.game.fxPlay(snd_coin, 0);
  t.game.fxPlay(snd_flash, -10);
  t.game.fx = 0;
  t.game.fxPlay(snd_coin, 0);

  const auto& played = t.speaker().played;
  // Three calls leave two entries: an effect at volume 0 is not recorded at all, rather than with
  // a gain of 0.
  ASSERT_EQ(played.size(), 2U);
  EXPECT_EQ(played[0].sound, &snd_coin);
  EXPECT_EQ(played[0].priority, 0);
  EXPECT_DOUBLE_EQ(played[0].gain, 0.5);
  EXPECT_EQ(played[1].sound, &snd_flash);
  EXPECT_EQ(played[1].priority, -10);
}

TEST(KeyPacks, EachPackAddsItsKeysAndEveryGrantIsSaved) {
  // Packs 0 and 5 lie just outside the four that exist and add nothing.
  const std::pair<int, int> packs[] = {{1, 10}, {2, 25}, {3, 50}, {4, 100}, {0, 0}, {5, 0}};
  for (const auto& [pack, added] : packs) {
    SCOPED_TRACE(pack);
    Controlled t;
    t.game.keys = 3;
    const int writes = t.platform.disk.writes;
    t.controller().grantKeyPack(pack);
    t.tick();
    EXPECT_EQ(t.game.keys, 3 + added);
    EXPECT_EQ(t.saved("Keys"), 3 + added);
    // For packs 0 and 5 the stored 3 keys look the same with or without a save, so only the write
    // count shows that one took place.
    EXPECT_GT(t.platform.disk.writes, writes);
  }
}

TEST(FullSave, CopiesTheSettingsAndTheCurrentHerosValuesIntoTheFile) {
  Controlled t;
  // Comes before the values below, because choosing a hero replaces the live progress with that
  // hero's stored one.
  t.game.chooseHero(Hero::ninja);
  t.game.fx = 3;
  t.game.music = 7;
  t.game.fullscreen = true;
  t.game.level = 4;
  t.game.coins = 120;
  t.game.xp = 2500;
  t.game.lvl = 2;
  t.game.points = 900;
  t.game.saveGame();
  t.tick();

  EXPECT_EQ(t.saved("SFX", "AUDIO"), 3);
  EXPECT_EQ(t.saved("Music", "AUDIO"), 7);
  EXPECT_EQ(t.saved("Fullscreen", "GFX"), 1);
  EXPECT_EQ(t.saved("Level"), 4);
  EXPECT_EQ(t.saved("Gamecharacter"), 2);
  EXPECT_EQ(t.saved("NinjaCoins"), 120);
  EXPECT_EQ(t.saved("NinjaXP"), 2500);
  EXPECT_EQ(t.saved("NinjaLevel"), 2);
  EXPECT_EQ(t.saved("NinjaPoints"), 900);
  // The other hero's block must not receive the ninja's 120.
  EXPECT_EQ(t.saved("HeroCoins"), 0);
}

}  // namespace
}  // namespace drel
