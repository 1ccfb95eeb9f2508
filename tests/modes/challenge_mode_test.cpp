// The challenge mode: closed before the bonus run, its picker and stories button, a level
// completed by its third egg piece with its seconds, the best time and the fixed reward.
#include <string>

#include "foundation/records/bke_award_result_scene_data.hpp"
#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"
#include "modes/challenge/jl_tzhan_game.hpp"
#include "platform/storage/record.hpp"
#include "scene_flow_fixture.hpp"

namespace {

using flowtest::SceneFlow;

// The rule runs on a bare record, with no scene: a level that has no time yet reads as -100, and
// KeepIfFaster returns true only when it stores the new time. Here 120 is stored, 130 is refused,
// and 90 replaces 120.
TEST(BestTime, TheFirstTimeCountsThenOnlyAFasterOne) {
  TZhanMDLevelBestTime best;
  EXPECT_EQ(JLTZhanGame::BestOf(best, LevelType::BigLV3), -100);
  EXPECT_TRUE(JLTZhanGame::KeepIfFaster(best, LevelType::BigLV3, 120));
  EXPECT_FALSE(JLTZhanGame::KeepIfFaster(best, LevelType::BigLV3, 130));
  // Equalling the best is not beating it, so a repeat of 120 returns false.
  EXPECT_FALSE(JLTZhanGame::KeepIfFaster(best, LevelType::BigLV3, 120));
  EXPECT_TRUE(JLTZhanGame::KeepIfFaster(best, LevelType::BigLV3, 90));
  EXPECT_EQ(JLTZhanGame::BestOf(best, LevelType::BigLV3), 90);
  // Each level has its own time: the 90 kept for BigLV3 leaves BigLV1 at -100.
  EXPECT_EQ(JLTZhanGame::BestOf(best, LevelType::BigLV1), -100);
  // The first entry spells out std::pair because the list takes its element type from it; the bare
  // braces after it could not supply one. BigNone pays the same 2500 as BigLV1.
  for (auto [level, reward] : {std::pair{LevelType::BigLV1, 2500}, {LevelType::BigLV2, 5000}, {LevelType::BigLV3, 10000},
                               {LevelType::BigLV4, 20000}, {LevelType::BigNone, 2500}})
    EXPECT_EQ(JLTZhanGame::RewardOf(level), reward);
}

class ChallengeMode : public SceneFlow {
 protected:
  // The base set-up comes first, then an account is registered and made current before a test
  // opens its first scene.
  void SetUp() override {
    SceneFlow::SetUp();
    const std::string profile = std::string("Cy") + "£∞•" + "c3";
    DataManager::KeepAccounts(profile);
    DataManager::KeepCurrentAccount(profile);
  }
  // Looked up afresh on each call, so it follows scene changes; call it only while a challenge
  // level is open, since the result is dereferenced at once.
  JLTZhanGame& level() { return *component<JLTZhanGame>("GameManager"); }
};

TEST_F(ChallengeMode, ClosedBeforeTheBonusRunThenAPickerWithItsStories) {
  open("MainScene");
  ASSERT_TRUE(click("Canvas/ModeBtns/BtnTiaoZhanMode"));
  EXPECT_EQ(engine.scene_name(), "MainScene");
  EXPECT_TRUE(shown("Canvas/DialogCanvas/DialogPanel/bg/BtnOK"));
  ASSERT_TRUE(click("Canvas/DialogCanvas/DialogPanel/bg/BtnOK"));

  // The last argument marks the bonus run, and this record is what turns the same button from a
  // dialog into the picker.
  DataManager::KeepRiskPlayingLevelDataObject(riskRecord(LevelType::LV1, PlayingSceneType::ChooseAnimals, AnimailType::WoLiu, true));
  ASSERT_TRUE(click("Canvas/ModeBtns/BtnTiaoZhanMode"));
  ASSERT_EQ(engine.scene_name(), "TZhanMDLevelPickerScene");
  frames(1);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(shown("Canvas/Items/item" + std::to_string(k) + "/BtnEnter")) << k;
  EXPECT_FALSE(shown("Canvas/BtnStories"));  // no story unlocked yet

  // Kept before the picker is opened again, so the new scene starts with a story unlocked.
  DataManager::KeepUnlockStoriesData("4");
  open("TZhanMDLevelPickerScene");
  ASSERT_TRUE(click("Canvas/BtnStories"));
  EXPECT_EQ(engine.scene_name(), "StroiesScene");
  EXPECT_EQ(DataManager::GetEnterStorySceneNeedUnlockRandomIndex(), 0);
}

TEST_F(ChallengeMode, TheThirdEggPieceEndsTheLevelWithItsTimeAndReward) {
  DataManager::KeepRiskPlayingLevelDataObject(riskRecord(LevelType::LV1, PlayingSceneType::ChooseAnimals, AnimailType::WoLiu, true));
  DataManager::SetBKeValue(0);
  open("TZhanMDLevelPickerScene");
  ASSERT_TRUE(click("Canvas/Items/item3/BtnEnter"));
  ASSERT_EQ(engine.scene_name(), "AnimalFuHuaAndXuanZeScene");
  frames(1);
  ASSERT_TRUE(click("SubCanvas/BtnEndPickAnimal"));
  ASSERT_EQ(engine.scene_name(), "TZhanMDLevel3");
  frames(2);
  EXPECT_TRUE(shown("Canvas/GUI/TZhanMDUI"));
  seconds(3);
  EXPECT_EQ(level().tzhanMDTimeCount, 3);
  // The count has been seen to run, so it is set to a value that the checks below can recognise.
  level().tzhanMDTimeCount = 95;
  level().menuBar->ShowUpdateJiDanButton(150, EggLevel::Level2);
  // Enough money for the piece, which costs 150.
  level().theMoney->SetMoney(100000);
  ASSERT_TRUE(click("Canvas/GUI/LeftVMenuBar/BtnUpdateJiDan/Button"));
  ASSERT_EQ(engine.scene_name(), "BonusResultScene");
  BKeAwardResultSceneData result;
  ASSERT_TRUE(platform::read_record(DataManager::ObtainBKeAwardResultSceneData(), result));
  EXPECT_EQ(result.fromType, LaunchBonusResultType::TZhan);
  EXPECT_EQ(result.tzhanMDThisTimeInSecond, 95);
  // No earlier time exists in this profile, so 95 is both this run's time and the best.
  EXPECT_EQ(result.tzhanMDBestTimeInSecond, 95);
  EXPECT_EQ(result.rewardBKeForTZhan, 10000);
  EXPECT_EQ(DataManager::ObtainTZhanLevelBestTimeInfo().LV3BestTime, 95);
  EXPECT_EQ(DataManager::ObtainTZhanMDDataObject().playingSceneType, PlayingSceneType::TZhanMDLevelPicker);
  frames(2);
  // The balance began at 0, so exactly 10000 means the BigLV3 reward was paid once.
  EXPECT_EQ(DataManager::GetBKeValue(), 10000);
  EXPECT_TRUE(shown("Canvas/UI/RightContentBg/SubCanvas/BtnClickForStory"));
}

}  // namespace
