// The time and challenge level rows, and the time mode through its scenes: the picker's locks,
// the pet choice, the countdown to the time-up dialog, the result and the best money kept.
#include <algorithm>
#include <string>

#include "foundation/records/bke_award_result_scene_data.hpp"
#include "level/total_money.hpp"
#include "modes/levels/big_level_def.hpp"
#include "modes/levels/risk_level_def.hpp"
#include "modes/timemode/jl_sjian_game.hpp"
#include "platform/storage/record.hpp"
#include "scene_flow_fixture.hpp"

namespace {

using flowtest::SceneFlow;

// Compares the operation and ignores the price, so an egg reveal at 5000 and one at 25000 both
// count as an egg.
bool Has(const std::vector<ShopReveal>& list, ShopRevealOp op) {
  for (const ShopReveal& r : list)
    if (r.op == op) return true;
  return false;
}

TEST(BigLevelRows, EachLevelFollowsItsAdventureLevelWithTheModesOwnLastReveal) {
  // `seconds` is compared for Timekeeping rows only, while `own` is looked up whole, so both its
  // operation and its price must match the chain's entry.
  struct Case {
    GameMode mode;
    int n;
    int seconds;
    ShopReveal own;
  };
  const Case cases[] = {
      {GameMode::Timekeeping, 1, 300, {ShopRevealOp::RandomPet, 200}}, {GameMode::Timekeeping, 2, 600, {ShopRevealOp::RandomPet, 200}},
      {GameMode::Timekeeping, 3, 600, {ShopRevealOp::RandomPet, 200}}, {GameMode::Timekeeping, 4, 600, {ShopRevealOp::RandomPet, 200}},
      {GameMode::TZhan, 1, 300, {ShopRevealOp::Egg, 5000}},            {GameMode::TZhan, 2, 600, {ShopRevealOp::Egg, 5000}},
      {GameMode::TZhan, 3, 600, {ShopRevealOp::Egg, 15000}},           {GameMode::TZhan, 4, 600, {ShopRevealOp::Egg, 25000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(c.n));
    // The lookup returns a pointer that is null when no row fits, so the assertion has to stand
    // before the dereferences below.
    const BigLevelDef* row = BigLevelDef::For(c.mode, c.n);
    ASSERT_NE(row, nullptr);
    // Level 1 must be enum value 21 and level 4 value 24, in both modes, so the four big-level
    // values have to stay consecutive in LevelType.
    EXPECT_EQ(row->levelType, static_cast<LevelType>(20 + c.n));
    if (c.mode == GameMode::Timekeeping) {
      EXPECT_EQ(row->seconds, c.seconds);
    }
    // Big level n borrows the waves of adventure level 5 * n: 1 takes those of level 5, 4 those of
    // level 20. Changing the picks of one side alone fails here.
    EXPECT_EQ(row->waves.picks, RiskLevelDef::ForLevel(5 * c.n)->waves.picks);
    // The mode's own reveal stands where the adventure's egg stood, and only there.
    EXPECT_NE(std::find(row->chain.all.begin(), row->chain.all.end(), c.own), row->chain.all.end());
    // A TZhan row's own reveal is itself an egg, so the absence of eggs can be asked of the
    // Timekeeping rows only.
    if (c.mode == GameMode::Timekeeping) {
      EXPECT_FALSE(Has(row->chain.all, ShopRevealOp::Egg));
    }
  }
  // Level 1: the small piranha's purchase brings the mode's reveal and the weapon.
  EXPECT_EQ(BigLevelDef::For(GameMode::Timekeeping, 1)->chain.RevealsAfter(ShopPurchase::XiaoSRY),
            (std::vector<ShopReveal>{{ShopRevealOp::RandomPet, 200}, {ShopRevealOp::Weapon, 1000}}));
  // Level 4's sonar order, of these levels' own.
  EXPECT_EQ(BigLevelDef::For(GameMode::TZhan, 4)->chain.all,
            (std::vector<ShopReveal>{{ShopRevealOp::Food}, {ShopRevealOp::Count}, {ShopRevealOp::Mother},
                                     {ShopRevealOp::Weapon, 5000}, {ShopRevealOp::Egg, 25000},
                                     {ShopRevealOp::XiaoSRY}, {ShopRevealOp::BigSRY}}));
  // A mode without big levels and a number past the fourth level both give null, not a
  // neighbouring row.
  EXPECT_EQ(BigLevelDef::For(GameMode::Risk, 1), nullptr);
  EXPECT_EQ(BigLevelDef::For(GameMode::TZhan, 5), nullptr);
}

TEST(BestMoney, OnlyAStrictlyGreaterGameReplacesTheBest) {
  // The calls below share this object and depend on their order: 500 is stored, 500 and 499 are
  // refused, then 501 replaces it. The untouched BigLV1 still reads 0.
  SJianModeLevelBestScore best;
  EXPECT_TRUE(JLSJianGame::RaiseBest(best, LevelType::BigLV2, 500));
  EXPECT_FALSE(JLSJianGame::RaiseBest(best, LevelType::BigLV2, 500));
  EXPECT_FALSE(JLSJianGame::RaiseBest(best, LevelType::BigLV2, 499));
  EXPECT_TRUE(JLSJianGame::RaiseBest(best, LevelType::BigLV2, 501));
  EXPECT_EQ(JLSJianGame::BestOf(best, LevelType::BigLV2), 501);
  EXPECT_EQ(JLSJianGame::BestOf(best, LevelType::BigLV1), 0);
  EXPECT_FALSE(JLSJianGame::RaiseBest(best, LevelType::LV5, 9999));  // not a time level
}

class TimeMode : public SceneFlow {
 protected:
  void SetUp() override {
    SceneFlow::SetUp();
    // The same string is stored as an account and made the current one, before a test keeps its
    // records.
    const std::string profile = std::string("Bo") + "£∞•" + "b2";
    DataManager::KeepAccounts(profile);
    DataManager::KeepCurrentAccount(profile);
  }
  // Looked up afresh at each call, because the component belongs to the loaded scene; call it only
  // while a time level is open.
  JLSJianGame& level() { return *component<JLSJianGame>("GameManager"); }
  // From the menu into time level 1 through the picker and the pet choice.
  void playLevelOne() {
    // The caller must have stored a record with level 1 open, or the picker shows no enter button
    // for item1. A failed ASSERT here leaves only this helper, and the calling test runs on.
    open("MainScene");
    ASSERT_TRUE(click("Canvas/ModeBtns/BtnTimeMode"));
    ASSERT_EQ(engine.scene_name(), "SJianModeLevelPickerScene");
    frames(1);
    ASSERT_TRUE(click("Canvas/Items/item1/BtnEnter"));
    ASSERT_EQ(engine.scene_name(), "AnimalFuHuaAndXuanZeScene");
    frames(1);
    ASSERT_TRUE(click("SubCanvas/BtnEndPickAnimal"));
    ASSERT_EQ(engine.scene_name(), "SJianModeLevel1");
    frames(2);
  }
  // Runs the clock down to its last second and past it.
  void runOut(int money) {
    // Needs a running level. The money is set before the clock ends, since the time-up step stores
    // it as the game's result; 2.1 s of play then passes the 2 s left by 0.1 s.
    level().theMoney->SetMoney(money);
    level().sjianModeTimeInSecond = 2;
    seconds(2.1);
  }
};

TEST_F(TimeMode, ThePickerOpensOnlyTheLevelsTheAdventureOpened) {
  SJianModePlayingLevelDataObject r;
  // Flags 3 and 4 keep their default, so items 3 and 4 must show the lock image in place of the
  // button.
  r.isLevel1TGuang = r.isLevel2TGuang = true;
  DataManager::KeepSJianModeDataObject(r);
  open("SJianModeLevelPickerScene");
  for (int k = 1; k <= 4; ++k) {
    const std::string item = "Canvas/Items/item" + std::to_string(k);
    EXPECT_EQ(shown(item + "/BtnEnter"), k <= 2) << k;
    EXPECT_EQ(shown(item + "/LevelDisableTipsImg"), k > 2) << k;
  }
  ASSERT_TRUE(click("Canvas/BtnReturn"));
  EXPECT_EQ(routed("SJianModeLevelPickerScene"), "MainScene");
}

TEST_F(TimeMode, TheCountdownEndsInTheTimeUpDialogWhoseResultKeepsTheBestMoney) {
  SJianModePlayingLevelDataObject open1;
  open1.isLevel1TGuang = true;
  DataManager::KeepSJianModeDataObject(open1);
  playLevelOne();
  // The row grants 300 s, and the frames already run in the level have taken the display from
  // 05:00 into 04:59.
  EXPECT_EQ(text("Canvas/GUI/SJianModeUI/RemainingSJianText"), "04:59");
  EXPECT_EQ(DataManager::ObtainSJianModeDataObject().playingSceneType, PlayingSceneType::LevelPlaying);
  runOut(12345);
  // The clock was run 0.1 s too far, yet the text stops at zero.
  EXPECT_EQ(text("Canvas/GUI/SJianModeUI/RemainingSJianText"), "00:00");
  EXPECT_TRUE(Global::isGamePaused);
  ASSERT_TRUE(shown("Canvas/GUI/SubCanvas/DialogPanel/bg/BtnForResult"));
  // Quitting here would reopen the picker: the record is back there already.
  EXPECT_EQ(DataManager::ObtainSJianModeDataObject().playingSceneType, PlayingSceneType::SJianModeLevelPicker);
  // The best is already stored when the dialog appears, before its button is pressed.
  EXPECT_EQ(DataManager::ObtainSJianModeLevelBestScoreData().LV1BestScore, 12345);
  ASSERT_TRUE(click("Canvas/GUI/SubCanvas/DialogPanel/bg/BtnForResult"));
  ASSERT_EQ(engine.scene_name(), "BonusResultScene");
  BKeAwardResultSceneData result;
  // The result scene's data is kept as a string; read_record fills `result` from it and reports
  // failure through its return value.
  ASSERT_TRUE(platform::read_record(DataManager::ObtainBKeAwardResultSceneData(), result));
  EXPECT_EQ(result.fromType, LaunchBonusResultType::Time);
  EXPECT_EQ(result.earnMoneyThisTimeInSJianMode, 12345);
  // Any earlier best was 0, so this game's money is also the highest.
  EXPECT_EQ(result.higtestEarnMoneyInSJianMode, 12345);
  frames(2);
  ASSERT_TRUE(click("Canvas/UI/RightContentBg/SubCanvas/BtnContinue"));
  ASSERT_EQ(engine.scene_name(), "MainScene");

  // A poorer game keeps the best.
  frames(1);
  // The second game starts from the menu the result led back to, with the stored records carried
  // over; level 1 is still open.
  ASSERT_TRUE(click("Canvas/ModeBtns/BtnTimeMode"));
  frames(1);
  ASSERT_TRUE(click("Canvas/Items/item1/BtnEnter"));
  frames(1);
  ASSERT_TRUE(click("SubCanvas/BtnEndPickAnimal"));
  frames(2);
  runOut(100);
  ASSERT_TRUE(click("Canvas/GUI/SubCanvas/DialogPanel/bg/BtnForResult"));
  ASSERT_TRUE(platform::read_record(DataManager::ObtainBKeAwardResultSceneData(), result));
  // This game's 100 shows that the result data was written anew, while the highest stays at 12345
  // because 100 is not greater.
  EXPECT_EQ(result.earnMoneyThisTimeInSJianMode, 100);
  EXPECT_EQ(result.higtestEarnMoneyInSJianMode, 12345);
  EXPECT_EQ(DataManager::ObtainSJianModeLevelBestScoreData().LV1BestScore, 12345);
}

}  // namespace
