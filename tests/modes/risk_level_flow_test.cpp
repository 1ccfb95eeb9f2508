// The adventure road as the level scenes write it: completion in the first and the second run,
// the time levels the fifth levels open, the once-only completion, and the first-run tips.
#include "adventure_fixture.hpp"

#include "level/game_manager.hpp"
#include "platform/core/scene_manager.hpp"

namespace adventuretest {
namespace {

TEST_F(AdventureLevel, FreshProfileReadsTheDefaultRecordWithoutStoringIt) {
  load(1);
  ASSERT_TRUE(lv().riskPlayingLevelDataObject);
  EXPECT_EQ(lv().riskPlayingLevelDataObject->riskLevelType, LevelType::LV1);
  EXPECT_EQ(lv().riskPlayingLevelDataObject->playingSceneType, PlayingSceneType::LevelPlaying);
  EXPECT_FALSE(engine.prefs().has(DataManager::ProfileKey("RiskPlayingLevelData")));
}

struct Completion {
  int level;
  bool bonusRun;
  LevelType next;
  PlayingSceneType scene;
  AnimailType pet;    // first run
  int dropTime;       // second run
  int timeLevelsOpen;
};

TEST_F(AdventureLevel, CompletionWritesTheRoadsNextStep) {
  const Completion cases[] = {
      {1, false, LevelType::LV2, PlayingSceneType::FuHuaAnimal, AnimailType::WoLiu, 0, 0},
      {2, false, LevelType::LV3, PlayingSceneType::FuHuaAnimal, AnimailType::ZhengZhuBei, 0, 0},
      {5, false, LevelType::LV6, PlayingSceneType::FuHuaAnimal, AnimailType::SeaHorse, 0, 1},
      {10, false, LevelType::LV11, PlayingSceneType::FuHuaAnimal, AnimailType::Whale, 0, 2},
      {20, false, LevelType::LVBoss, PlayingSceneType::FuHuaAnimal, AnimailType::BOSS, 0, 4},
      {1, true, LevelType::LV2, PlayingSceneType::PickBeKe, AnimailType::WoLiu, 10, 0},
      {12, true, LevelType::LV13, PlayingSceneType::PickBeKe, AnimailType::WoLiu, 21, 0},
      {15, true, LevelType::LV16, PlayingSceneType::PickBeKe, AnimailType::WoLiu, 24, 3},
      {20, true, LevelType::LVBoss, PlayingSceneType::PickBeKe, AnimailType::WoLiu, 29, 4},
  };
  for (const Completion& c : cases) {
    SCOPED_TRACE("RiskLV" + std::to_string(c.level) + (c.bonusRun ? " bonus run" : " first run"));
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    if (c.bonusRun) bonusRun();
    load(c.level);
    lv().LevelComplete();

    RiskPlayingLevelDataObject r = DataManager::GetRiskPlayingLevelDataObject();
    EXPECT_EQ(r.riskLevelType, c.next);
    EXPECT_EQ(r.playingSceneType, c.scene);
    EXPECT_EQ(r.isBeKeAwardMode, c.bonusRun);
    EXPECT_EQ(r.theFuHuaAnimalType, c.pet);
    EXPECT_EQ(r.dropTimeForBKePickRound, c.dropTime);
    if (!c.bonusRun) {
      EXPECT_EQ(DataManager::ObtainEnterAnimalXuanZeSceneGameMode(), GameMode::Risk);
    }
    SJianModePlayingLevelDataObject t = DataManager::ObtainSJianModeDataObject();
    const bool open[] = {t.isLevel1TGuang, t.isLevel2TGuang, t.isLevel3TGuang, t.isLevel4TGuang};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(open[k], k < c.timeLevelsOpen) << "time level " << k + 1;
    // The next scene opens at the end of the frame; one without a builder yet leaves the level.
    frames(1);
    const std::string next = c.bonusRun ? "BKeDropRoundScene" : "AnimalFuHuaAndXuanZeScene";
    EXPECT_EQ(engine.scene_name(),
              platform::SceneManager::has_builder(next) ? next : "RiskLV" + std::to_string(c.level));
  }
}

TEST_F(AdventureLevel, TheThirdEggPieceCompletesLevelTwoOnceHoweverOftenItIsPressed) {
  RiskPlayingLevelDataObject onLevel2;  // as the road leaves it after level 1
  onLevel2.riskLevelType = LevelType::LV2;
  onLevel2.playingSceneType = PlayingSceneType::LevelPlaying;
  DataManager::KeepRiskPlayingLevelDataObject(onLevel2);
  load(2);
  money().SetMoney(2000);
  // The biggest fish brings the food type; buying it brings the egg at 500.
  ASSERT_TRUE(feed_until(ZJFishType::biggest, {ZJFishType::Medium, ZJFishType::Little}));
  ASSERT_TRUE(click(bar().btnGMShiWuType));
  const int before = money().GetMoney();
  ASSERT_TRUE(click(bar().btnUpdateJiDan));
  ASSERT_TRUE(click(bar().btnUpdateJiDan));
  EXPECT_FALSE(lv().isLevelPassThrough);
  // The third piece: the level ends at once and the next scene opens at the end of the frame.
  bar().btnUpdateJiDan->on_click.invoke();
  EXPECT_EQ(money().GetMoney(), before - 1500);
  EXPECT_TRUE(lv().isLevelPassThrough);

  // First run, level 2 done: level 3 next, the pearl shell due in the hatch scene.
  RiskPlayingLevelDataObject r = DataManager::GetRiskPlayingLevelDataObject();
  EXPECT_EQ(r.riskLevelType, LevelType::LV3);
  EXPECT_EQ(r.theFuHuaAnimalType, AnimailType::ZhengZhuBei);
  EXPECT_EQ(r.playingSceneType, PlayingSceneType::FuHuaAnimal);
  EXPECT_FALSE(r.isBeKeAwardMode);
  EXPECT_EQ(r.bonusResultSceneDataString, "");
  EXPECT_EQ(r.dropTimeForBKePickRound, 0);
  EXPECT_EQ(DataManager::ObtainEnterAnimalXuanZeSceneGameMode(), GameMode::Risk);
  // The whole record, in field order, under the profile's key.
  EXPECT_EQ(engine.prefs().get_string(DataManager::ProfileKey("RiskPlayingLevelData"), ""),
            "{\"riskLevelType\":2,\"isBeKeAwardMode\":false,\"theFuHuaAnimalType\":1,\"playingSceneType\":1,"
            "\"bonusResultSceneDataString\":\"\",\"dropTimeForBKePickRound\":0}");

  // Pressed again before the scene changes: nothing is charged and the road is not written again.
  RiskPlayingLevelDataObject later = r;
  later.playingSceneType = PlayingSceneType::LevelPlaying;
  DataManager::KeepRiskPlayingLevelDataObject(later);
  const int after = money().GetMoney();
  bar().btnUpdateJiDan->on_click.invoke();
  bar().btnUpdateJiDan->on_click.invoke();
  EXPECT_EQ(money().GetMoney(), after);
  EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().playingSceneType, PlayingSceneType::LevelPlaying);
  EXPECT_EQ(bar().theEggLevel, EggLevel::Level2);
  frames(1);
  EXPECT_EQ(engine.scene_name(), "AnimalFuHuaAndXuanZeScene");
}

TEST_F(AdventureLevel, WelcomeTipsComeInTheFirstRunOnly) {
  load(1);
  EXPECT_EQ(lv().GetBottomPrompInfoCountInList(BottomPromptType::WelcomeToAquarium), 1);
  EXPECT_EQ(lv().GetBottomPrompInfoCountInList(BottomPromptType::TakeGoodCareofYouFish), 1);
  grow(ZJFishType::Medium);
  grow(ZJFishType::Medium);
  EXPECT_EQ(lv().GetBottomPrompInfoCountInList(BottomPromptType::ZJFishGrownUp), 1);

  engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
  RiskPlayingLevelDataObject onLevel2;  // as the road leaves it after level 1
  onLevel2.riskLevelType = LevelType::LV2;
  DataManager::KeepRiskPlayingLevelDataObject(onLevel2);
  load(2);
  EXPECT_EQ(lv().GetBottomPrompInfoCountInList(BottomPromptType::WelcomNextLevel), 1);
  EXPECT_EQ(lv().GetBottomPrompInfoCountInList(BottomPromptType::YouWillMeet1stAlien), 1);
  // Level 2's biggest fish points at the food type (by the record's level).
  grow(ZJFishType::biggest);
  EXPECT_TRUE(engine.find("Canvas/GUI/MenuPrompts/PromptGMShiWu")->active_self());

  bonusRun();
  load(1);
  grow(ZJFishType::Medium);
  EXPECT_TRUE(lv().bottomPrompts.empty());
  reveals.clear();
  grow(ZJFishType::biggest);
  EXPECT_EQ(taken(), "egg150");  // the egg comes in both runs
  EXPECT_TRUE(lv().bottomPrompts.empty());
}

}  // namespace
}  // namespace adventuretest
