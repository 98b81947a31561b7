/*
 * Takes the hero through hits, death, revival, invulnerability, upgrades, jumps and sword fights
 * on a StageHero, in some tests begun from saved options passed as text. Hits, kills and commands
 * are mostly given directly and time is passed in frames, so that a limit can be checked on the
 * last frame before it and the first after. Health is kept in the game, while the hero holds the
 * maximum, the animation and the flags that decide whether a hit lands.
 */
#include "foes/monsters/crawlers.h"
#include "foes/monsters/dashers.h"
#include "foes/monsters/skeletons.h"
#include "framework/effects/puffs.h"
#include "stage/heroes/hero.h"
#include "tests/player/stage_hero.h"

namespace drel {
namespace {

TEST(PlayerHits, HealthFallsByTheHitAndTheLastPointKills) {
  struct Case {
    int health;
    int damage;
    bool dies;
  };
  for (const auto& [health, damage, dies] :
       {Case{2, 2, true}, Case{2, 1, false}, Case{3, 5, true}}) {
    SCOPED_TRACE(testing::Message() << health << " less " << damage);
    StageHero t;
    t.game.health = health;
    t.hit(damage);
    EXPECT_EQ(t.hero().isPlayingDeath, dies);
    EXPECT_EQ(t.game.gameover, dies);
    // Health stops at 0: 3 less 5 does not leave -2.
    EXPECT_EQ(t.game.health, std::max(0, health - damage));
  }
}

TEST(PlayerHits, AHitIsShownForHalfASecondInWhichNoOtherLands) {
  StageHero t;
  const int health = t.game.health;
  // Walk is set first so that its return after the hit can be told from a plain fall back to idle.
  t.hero().setAnimation(Animation::walk);
  t.hit(1);
  EXPECT_EQ(t.hero().animation, Animation::hit);
  EXPECT_EQ(t.timesPlayed(snd_player_hurt), 1);
  t.hero().hurt(1);  // as a foe's touch: refused while the hero cannot be hit
  EXPECT_EQ(t.game.health, health - 1);

  t.pass(0.5_s);
  EXPECT_TRUE(t.hero().canhit);
  EXPECT_EQ(t.hero().animation, Animation::walk);
}

TEST(PlayerHits, ATouchHurtsOnlyFromALiveFoeThatCanHitWhileNothingHoldsTheStage) {
  struct Case {
    const char* what;
    bool foeCanHit;
    bool foeDying;
    bool pause;
    bool merchant;
    bool hurts;
  };
  for (const Case& c : {
           Case{"a foe", true, false, false, false, true},
           Case{"a reeling foe", false, false, false, false, false},
           Case{"a dying foe", true, true, false, false, false},
           Case{"a pause", true, false, true, false, false},
           Case{"the shop", true, false, false, true, false},
       }) {
    SCOPED_TRACE(c.what);
    StageHero t;
    t.hero().weapon.destroy();  // so that the hero does not strike first
    // Spawned on the hero, so that the touch falls in the single tick that follows.
    p_bads& foe = t.game.spawn<m_orc>(t.hero().position);
    foe.endEntry();
    foe.canhit = c.foeCanHit;
    if (c.foeDying) foe.killWithReward();
    t.game.pause = c.pause;
    t.game.merchant = c.merchant;
    const int health = t.game.health;
    t.tick();
    EXPECT_EQ(t.game.health < health, c.hurts);
  }
}

TEST(PlayerHits, TheHurtTimersRunOnThroughAPause) {
  StageHero t;
  t.game.health = 2;
  t.hit(2);
  t.game.pause = true;
  // A fatal hit leaves the hero standing for one second before the death animation, and the pause
  // must not lengthen it.
  t.pass(1_s + 1_frames);
  EXPECT_EQ(t.hero().animation, Animation::death);

  StageHero u;
  u.hit(1);
  u.hero().becomeInvulnerable();
  u.game.merchant = true;
  // The five seconds of invulnerability likewise run out while the shop is open.
  u.pass(5_s + 1_frames);
  EXPECT_FALSE(u.hero().invuln);
}

TEST(PlayerDeath, StandsForASecondFallsAndHoldsTheFourthFrameAsTheSpiritRises) {
  StageHero t;
  t.kill();
  EXPECT_EQ(t.hero().sprite, &spr_hero_idle_hd);
  EXPECT_EQ(t.game.count<Gear>(), 0);
  EXPECT_FALSE(t.hero().weapon);

  t.pass(1_s - 1_frames);
  EXPECT_EQ(t.hero().sprite, &spr_hero_idle_hd);
  t.pass(1_frames);
  EXPECT_EQ(t.hero().sprite, &spr_hero_death_hd);
  ASSERT_TRUE(t.passUntil([&] { return t.game.count<vfx_hero_spirit>() > 0; }, 2_s));
  // Frames count from zero, so 3 is the fourth; it must still be held three seconds later.
  EXPECT_EQ(t.hero().look.frame, 3);
  t.pass(3_s);
  EXPECT_EQ(t.hero().look.frame, 3);
  EXPECT_EQ(t.hero().sprite, &spr_hero_death_hd);
}

TEST(PlayerDeath, TheFallenHeroTakesNoCommandButTheRevive) {
  StageHero t;
  const Vec2 place = t.hero().position;
  const int maxhealth = t.hero().maxhealth;
  const int speed = *t.saved("HeroSpeed");
  t.kill();
  t.hero().walkRight();
  t.hero().turnAround();
  t.hero().performAction();
  t.hero().heal(4);
  t.hero().becomeInvulnerable();
  t.hero().raiseSpeed();
  t.hero().raiseMaxHealth();
  t.game.saveGame();
  t.pass(1_frames);
  EXPECT_EQ(t.hero().position, place);
  EXPECT_EQ(t.hero().face, 1);
  EXPECT_EQ(t.game.health, 0);
  EXPECT_FALSE(t.hero().invuln);
  EXPECT_EQ(t.hero().maxhealth, maxhealth);
  // The save must hold what it held before the death: neither a raised speed nor a raised maximum
  // may reach it.
  EXPECT_EQ(t.saved("HeroSpeed"), speed);
  EXPECT_EQ(t.saved("HeroHealth"), maxhealth);
}

TEST(PlayerRevive, ComesBackWholeFacingRightUnhurtableForThreeSecondsWithSwordAndNoArmour) {
  // Begins with a bonus of 5 so that the revival has something to take away, in the hero and in
  // the save.
  StageHero t("HeroBonus=5");
  t.hero().turnAround();
  t.hit(3);
  t.kill();
  t.pass(3_s);
  t.hero().respawn();
  auto& hero = static_cast<obj_hero&>(t.hero());
  EXPECT_FALSE(hero.isPlayingDeath);
  EXPECT_EQ(t.game.health, hero.maxhealth);
  EXPECT_EQ(hero.face, 1);
  EXPECT_GT(hero.look.scale.x, 0);
  EXPECT_EQ(hero.sprite, &spr_hero_idle_hd);
  EXPECT_EQ(hero.look.frame, 0);
  ASSERT_TRUE(hero.weapon);
  EXPECT_GT(hero.weapon->position.x, hero.position.x);
  EXPECT_EQ(hero.av(), 0);
  EXPECT_EQ(t.game.count<p_armor>(), 0);
  EXPECT_EQ(t.game.save.scp_readOption(heroOption(Hero::hero, Stat::Bonus)), 0);

  // A hit one frame before the three seconds end is refused, and the same hit one frame later
  // lands.
  t.pass(3_s - 1_frames);
  t.hero().hurt(2);
  EXPECT_EQ(t.game.health, hero.maxhealth);
  t.pass(1_frames);
  t.hero().hurt(2);
  EXPECT_EQ(t.game.health, hero.maxhealth - 2);
}

TEST(PlayerInvulnerability, LastsFiveSecondsFromTheLastCallAndOnlyTheTimeLimitGetsThrough) {
  StageHero t;
  t.hero().becomeInvulnerable();
  EXPECT_EQ(t.timesPlayed(snd_invulnerable), 1);
  t.pass(3_s);
  // A second call after three seconds starts the five anew: the hero is still covered nearly eight
  // seconds after the first.
  t.hero().becomeInvulnerable();
  t.pass(5_s - 1_frames);
  EXPECT_TRUE(t.hero().invuln);
  t.hero().takeHit(4, nullptr);
  t.kill();  // the boss's time limit: the hero stays, with empty hearts
  EXPECT_FALSE(t.hero().isPlayingDeath);
  t.pass(1_frames);
  EXPECT_FALSE(t.hero().invuln);
  EXPECT_TRUE(t.hero().canhit);

  // The hearts are already empty, so the first point of damage to land kills.
  t.hit(1);
  EXPECT_TRUE(t.hero().isPlayingDeath);
}

TEST(PlayerUpgrades, SpeedHealthAndHealing) {
  StageHero t("HeroSpeed=7\nHeroHealth=12");
  p_player& hero = t.hero();
  hero.raiseSpeed();
  EXPECT_EQ(t.game.save.scp_readOption(heroOption(Hero::hero, Stat::Speed)), 8);
  const double x = hero.position.x;
  hero.walkRight();
  // A step is twice the speed, and the raise from 7 to 8 counts at once, hence 16.
  EXPECT_EQ(hero.position.x - x, 16);

  t.game.health = 9;
  // Raising the maximum from 12 to 14 adds the same 2 to the health, 9 to 11. Healing 4 would then
  // make 15 and stops at 14.
  hero.raiseMaxHealth();
  EXPECT_EQ(hero.maxhealth, 14);
  EXPECT_EQ(t.game.health, 11);
  EXPECT_EQ(t.game.save.scp_readOption(heroOption(Hero::hero, Stat::Health)), 14);

  hero.heal(4);
  EXPECT_EQ(t.game.health, 14);
  hero.heal(2);
  EXPECT_EQ(t.game.health, 14);
}

TEST(PlayerFeet, AJumpLandsOnTheFloorsSurfaceWithAPuffAndTheFirstFallWithout) {
  StageHero t;
  EXPECT_EQ(t.hero().box().bottom, floorY);
  EXPECT_EQ(t.game.count<vfx_dust_land>(), 0);
  EXPECT_EQ(t.timesPlayed(snd_land), 0);

  t.hero().performAction();
  EXPECT_EQ(t.timesPlayed(snd_jump), 1);
  t.pass(2_frames);
  t.hero().performAction();  // in the air: no second jump
  EXPECT_EQ(t.timesPlayed(snd_jump), 1);
  ASSERT_TRUE(t.passUntil([&] { return t.timesPlayed(snd_land) == 1; }, 3_s));
  EXPECT_EQ(t.game.count<vfx_dust_land>(), 1);
  // Ten frames are watched, so that a hero who sinks in or bounces after landing is noticed.
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(t.hero().box().bottom, floorY);
    t.pass(1_frames);
  }
}

// The sword must meet a foe that closes in before that foe's touch meets the hero, at every stage
// of the sword, on either side, whatever the foe's pace.
TEST(PlayerSword, StrikesAnOncomingFoeBeforeItsTouchLands) {
  using Maker = p_bads& (*)(StageHero&, double);
  struct Foe {
    const char* name;
    Maker make;
  };
  // Lambdas without captures turn into plain function pointers, so one table can hold makers for
  // different foe types.
  const Foe foes[]{
      {"orc", [](StageHero& t, double d) -> p_bads& { return t.foeComing<m_orc>(d); }},
      {"ninja", [](StageHero& t, double d) -> p_bads& { return t.foeComing<m_ninja>(d); }},
      {"scorpion", [](StageHero& t, double d) -> p_bads& { return t.foeComing<m_scorpion>(d); }},
      {"skeleton", [](StageHero& t, double d) -> p_bads& { return t.foeComing<m_skel>(d); }},
  };
  for (int sword = 1; sword <= 5; ++sword) {
    for (const Foe& kind : foes) {
      for (const int side : {-1, 1}) {
        SCOPED_TRACE(testing::Message()
                     << "sword " << sword << ", " << kind.name << " on side " << side);
        StageHero t("HeroWeapon=" + std::to_string(sword));
        t.hero().position.x = sectionWidth / 2;
        Ref<p_bads> foe = kind.make(t, side * 400 * scale);
        const double h = foe->h;
        const int health = t.game.health;
        // The hero walks at the foe, so both paces add up and the sword has less time to strike
        // than if he stood still.
        const Key toward = side < 0 ? Key::left : Key::right;
        t.game.input.setKey(toward, true);
        // Waits for whichever comes first: the foe's end, a fall in its h or a loss of health. The
        // checks below then tell who struck first, and a touch in the same tick as the blow also
        // fails.
        ASSERT_TRUE(t.passUntil([&] { return !foe || foe->h < h || t.game.health < health; }));
        t.game.input.setKey(toward, false);
        EXPECT_EQ(t.game.health, health);
        EXPECT_TRUE(!foe || foe->h < h);
      }
    }
  }
}

}  // namespace
}  // namespace drel
