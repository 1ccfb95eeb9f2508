// Alien waves: which seconds the tick counts, the wave after 67 alien-free seconds with its
// warning and music, the count kept across a save and restore, and the music when the last
// alien dies.
#include <gtest/gtest.h>

#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "level_scene_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/image.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/jl_alien.hpp"

namespace leveltest {
namespace {

using Tick = GameManager::AlienTickState;

// With the defaults this is an alien-free second on the given level. The flags are positional, so
// a row that sets a later one must spell out those before it.
Tick Make(LevelType level, bool bossKilled = false, bool scared = false, bool alien = false, bool portal = false) {
  Tick t;
  t.level = level;
  t.isBossKilled = bossKilled;
  t.isAlienScaredAwayByAnimalBZi = scared;
  t.alienExceptBossAlive = alien;
  t.xniPortalOwnedAndShown = portal;
  return t;
}

TEST(AlienTick, WhichSecondsCount) {
  struct Row {
    const char* name;
    Tick tick;
    bool counts;
  };
  // An ordinary level counts a second when no alien lives and no wave was scared away. The boss
  // level ignores both and stops counting with the boss's death. The aquarium needs its portal on
  // show and is still held up by an alien.
  const Row rows[] = {
      {"an alien-free second", Make(LevelType::LV5), true},
      {"an alien in the tank", Make(LevelType::LV5, false, false, true), false},
      {"a wave scared away", Make(LevelType::LV5, false, true), false},
      {"boss level with small aliens", Make(LevelType::LVBoss, false, false, true), true},
      {"boss level, sneezing pet", Make(LevelType::LVBoss, false, true), true},
      {"boss level once the boss is dead", Make(LevelType::LVBoss, true), false},
      {"aquarium without the portal", Make(LevelType::XNi), false},
      {"aquarium with the portal", Make(LevelType::XNi, false, false, false, true), true},
      {"aquarium with the portal and an alien", Make(LevelType::XNi, false, false, true, true), false},
  };
  for (const Row& row : rows) EXPECT_EQ(GameManager::AlienTickCounts(row.tick), row.counts) << row.name;
  EXPECT_EQ(GameManager::AlienTickPeriod(LevelType::LV5), 67);
  EXPECT_EQ(GameManager::AlienTickPeriod(LevelType::LVBoss), 9);
}

TEST(AlienTick, LevelMusicByLevelType) {
  struct Row {
    LevelType level;
    bool has;
    MusicType music;
  };
  // The numbered levels listed are the ends of each range: LV1 to LV4 share one track, LV5 to LV10
  // the next, then LV11 to LV15 and LV16 to LV20. The empty music in the rows without a track is
  // filler and is not compared.
  const Row rows[] = {
      {LevelType::LV1, true, MusicType::LV1Bg},    {LevelType::LV4, true, MusicType::LV1Bg},
      {LevelType::BigLV1, true, MusicType::LV1Bg}, {LevelType::LV5, true, MusicType::LV2Bg},
      {LevelType::LV10, true, MusicType::LV2Bg},   {LevelType::BigLV2, true, MusicType::LV2Bg},
      {LevelType::LV11, true, MusicType::LV3Bg},   {LevelType::LV15, true, MusicType::LV3Bg},
      {LevelType::BigLV3, true, MusicType::LV3Bg}, {LevelType::LV16, true, MusicType::LV4Bg},
      {LevelType::LV20, true, MusicType::LV4Bg},   {LevelType::BigLV4, true, MusicType::LV4Bg},
      {LevelType::LVBoss, false, {}},              {LevelType::BigNone, false, {}},
      {LevelType::XNi, false, {}},
  };
  for (const Row& row : rows) {
    MusicType m{};
    EXPECT_EQ(GameManager::LevelBgMusicFor(row.level, m), row.has) << static_cast<int>(row.level);
    // Without a track the result is the false return; what is left in m is not part of the check.
    if (row.has) {
      EXPECT_EQ(m, row.music) << static_cast<int>(row.level);
    }
  }
}

class AlienWaves : public LevelScene {
 protected:
  bool music_playing(MusicType type) {
    // Uses find because operator[] would add an entry for a type not yet loaded. A missing entry
    // or a null source counts as silence.
    auto it = AudioManager::musicDict.find(type);
    return it != AudioManager::musicDict.end() && it->second && it->second->is_playing();
  }
  bool warning_on_screen() {
    platform::Image* img = gm().bottomPromptImage.get();
    // An active prompt is not enough: the sprite's name has to end in the number of the alien
    // warning, or another bottom prompt would pass for it.
    return img && img->game_object().active_self() && img->sprite &&
           img->sprite->name == "BottomPrompt" + std::to_string(static_cast<int>(BottomPromptType::AlienWillOut));
  }
  int listed_aliens() {
    int n = 0;
    // Entries can be empty references or objects without a JLAlien, so the list's size alone could
    // be too high.
    for (auto& ref : gm().alienList)
      if (ref && ref->get_component<JLAlien>()) ++n;
    return n;
  }
};

TEST_F(AlienWaves, AWaveComesAfter67AlienFreeSecondsWithItsWarningAndMusic) {
  load("RiskLV2");
  skip_first_run_tips();
  // As if restored seven seconds before the wave: the fish would starve before 67 s.
  gm().showAlienTimerCount = 60;
  ASSERT_TRUE(music_playing(MusicType::LV1Bg));
  // Six whole seconds lift 60 to 66; the 0.2 s below carries the clock past the seventh, to 67 and
  // the warning.
  seconds(6.9);
  EXPECT_EQ(gm().showAlienTimerCount, 66);
  EXPECT_FALSE(warning_on_screen());
  seconds(0.2);
  EXPECT_EQ(gm().showAlienTimerCount, 67);
  EXPECT_TRUE(warning_on_screen());
  EXPECT_TRUE(gm().isAlienWillComeAfter4Seconds);
  EXPECT_FALSE(music_playing(MusicType::LV1Bg));
  // The wave has two stages: its music starts between 3.2 and 3.4 s after the check above, and the
  // alien appears within another 0.6 s. Until then the tank is silent but still empty.
  seconds(3.2);
  EXPECT_FALSE(music_playing(MusicType::AlienExistingBg));
  seconds(0.2);  // 3.4 s after the warning
  EXPECT_TRUE(music_playing(MusicType::AlienExistingBg));
  EXPECT_EQ(listed_aliens(), 0);
  seconds(0.6);
  ASSERT_EQ(listed_aliens(), 1);
  EXPECT_EQ(gm().alienList[0]->get_component<JLAlien>()->GetAlienType(), AlienType::Blue);
  EXPECT_FALSE(gm().isAlienWillComeAfter4Seconds);
  EXPECT_TRUE(gm().IsAlienExist());
  // The announcement's seconds were alien-free; while the alien lives the count stands still.
  const int count = gm().showAlienTimerCount;
  // 6.9 + 0.2 + 3.2 + 0.2 + 0.6 makes 11.1 s, so eleven ticks on top of 60. The wave does not set
  // the count back to zero.
  EXPECT_EQ(count, 71);
  seconds(3);
  EXPECT_EQ(gm().showAlienTimerCount, count);

  // Its death brings the level music back.
  gm().alienList[0]->get_component<JLAlien>()->SetDead();
  frames(1);
  EXPECT_FALSE(music_playing(MusicType::AlienExistingBg));
  EXPECT_TRUE(music_playing(MusicType::LV1Bg));
  // Slightly more than a second, so one tick is sure to fall in it: 71 becomes 72.
  seconds(1.1);
  EXPECT_EQ(gm().showAlienTimerCount, count + 1);
}

TEST_F(AlienWaves, TheCountGoesOnAcrossASaveAndRestore) {
  load("RiskLV2");
  skip_first_run_tips();
  gm().showAlienTimerCount = 60;
  // The extra 0.05 s puts the reading just after the third tick and not on its edge.
  seconds(3.05);
  ASSERT_EQ(gm().showAlienTimerCount, 63);
  GameManagerDataObject saved;
  // The record carries the count alone; its other fields keep their defaults.
  saved.showAlienTimerCount = gm().showAlienTimerCount;
  DataManager::KeepGameManagerData(GameMode::Risk, platform::write_record(saved));

  ASSERT_TRUE(engine.load_scene_now("RiskLV2"));
  auto restored = platform::parse_record<GameManagerDataObject>(DataManager::ObtainGameManagerData(GameMode::Risk));
  ASSERT_TRUE(restored);
  // Put back before the first frame runs, so the level starts with 63 already in place.
  gm().showAlienTimerCount = restored->showAlienTimerCount;
  frames(1);  // the restored level starts
  skip_first_run_tips();
  // 63 + 3 is 66, one short of the wave. Had the count begun again at zero, the warning below
  // would not come.
  seconds(3.9);
  EXPECT_EQ(gm().showAlienTimerCount, 66);
  EXPECT_FALSE(warning_on_screen());
  seconds(0.2);
  EXPECT_TRUE(warning_on_screen());
}

TEST_F(AlienWaves, ARestoredWarningSoundsAtOnceAndBringsTheWave3sLater) {
  GameManagerDataObject saved;
  // This flag stands for a save made while a warning was running. The alien then follows between
  // 2.9 and 3.1 s after the start, sooner than the 4 s or so of an ordinary warning.
  saved.isAlienWillOutIn4Seconds = true;
  DataManager::KeepGameManagerData(GameMode::Risk, platform::write_record(saved));
  ASSERT_TRUE(engine.load_scene_now("RiskLV2"));
  frames(1);
  EXPECT_FALSE(music_playing(MusicType::LV1Bg));
  seconds(2.9);
  EXPECT_EQ(listed_aliens(), 0);
  seconds(0.2);
  // The wave comes at once: no second warning, and its music with it.
  EXPECT_EQ(listed_aliens(), 1);
  EXPECT_FALSE(warning_on_screen());
  EXPECT_FALSE(gm().isAlienWillComeAfter4Seconds);
  EXPECT_TRUE(music_playing(MusicType::AlienExistingBg));
  EXPECT_FALSE(music_playing(MusicType::LV1Bg));
  gm().alienList[0]->get_component<JLAlien>()->SetDead();
  frames(1);
  EXPECT_FALSE(music_playing(MusicType::AlienExistingBg));
  EXPECT_TRUE(music_playing(MusicType::LV1Bg));
}

TEST_F(AlienWaves, TheFirstLevelHasNoWaves) {
  load("RiskLV1");
  // One tick short of a wave, so the two seconds below would be enough to bring one on a level
  // that has them.
  gm().showAlienTimerCount = 66;
  seconds(2);
  EXPECT_EQ(gm().showAlienTimerCount, 66);
  EXPECT_EQ(listed_aliens(), 0);
}

TEST_F(AlienWaves, EntryPointsLieInsideTheSwimAreaMargins) {
  load("RiskLV2");
  // Twenty points give the margins a fair trial: 2.2 at either side, 3 at the low y end and 1.2 at
  // the high one.
  gm().InitAlienComeOutPosition(20);
  ASSERT_EQ(gm().alienComeOutPositionList.size(), 20u);
  const platform::Rect& a = gm().availableSwimArea;
  for (platform::Vec2 p : gm().alienComeOutPositionList) {
    EXPECT_GE(p.x, a.x_min() + 2.2f);
    EXPECT_LE(p.x, a.x_max() - 2.2f);
    EXPECT_GE(p.y, a.y_min() + 3.f);
    EXPECT_LE(p.y, a.y_max() - 1.2f);
  }
  // A second call replaces the list: adding to it would give 22.
  gm().InitAlienComeOutPosition(2);
  EXPECT_EQ(gm().alienComeOutPositionList.size(), 2u);
}

}  // namespace
}  // namespace leveltest
