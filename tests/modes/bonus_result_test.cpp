// The result scene: what each kind of game end shows and pays, the shop's one item at a time,
// and where Continue, Story and Return lead.
#include <string>

#include "foundation/number_count_updater.hpp"
#include "modes/rounds/bke_award_result_scene.hpp"
#include "platform/storage/record.hpp"
#include "platform/ui/rich_text.hpp"
#include "scene_flow_fixture.hpp"

namespace {

using flowtest::SceneFlow;

constexpr const char* kResult = "BonusResultScene";
constexpr const char* kShop = "Canvas/UI/LeftContentBg/SubCanvas/";
constexpr const char* kBlocks = "Canvas/UI/RightContentBg/SubCanvas/";

// The tests store a result record and then open the scene, which chooses its block and its payment
// from that record. Balance, shop progress and adventure record live in the preferences, so they
// carry over from one opening to the next unless a test replaces the store.
class ResultScene : public SceneFlow {
 protected:
  void result(const BKeAwardResultSceneData& d) { DataManager::KeepBKeAwardResultSceneData(platform::write_record(d)); }
  static BKeAwardResultSceneData from(LaunchBonusResultType t) {
    BKeAwardResultSceneData d;
    d.fromType = t;
    return d;
  }
  // A missing label yields a readable marker, so the comparison fails with a message instead of
  // dereferencing null.
  std::string counted(const std::string& path) {
    auto* r = component<platform::RichText>(path);
    return r ? r->plain_text() : "<none>";
  }
  BKeAwardResultScene& scene() { return *component<BKeAwardResultScene>("Canvas"); }
};

TEST_F(ResultScene, EachGameEndShowsItsNumbersAndPaysWhatWasNotPaidYet) {
  struct Case {
    const char* name;
    BKeAwardResultSceneData data;
    // The number of boss wins including this one. Each is worth 5000, so three wins pay 15000.
    int passes;
    const char* block;
    int paid;
  };
  BKeAwardResultSceneData round = from(LaunchBonusResultType::Risk);
  // A round pays its shells as they are caught, so its result only displays the 345 and adds
  // nothing to the balance.
  round.earnBKeValueFromPickRound = 345;
  BKeAwardResultSceneData boss = from(LaunchBonusResultType::Boss);
  boss.survivingAnimalCnt = 1;
  BKeAwardResultSceneData time = from(LaunchBonusResultType::Time);
  time.earnMoneyThisTimeInSJianMode = 12345;
  time.higtestEarnMoneyInSJianMode = 1234567;
  BKeAwardResultSceneData poor = time;
  // Twenty coins make one shell and the rest is dropped: 12345 gives 617, and 19 gives none.
  poor.earnMoneyThisTimeInSJianMode = 19;
  BKeAwardResultSceneData challenge = from(LaunchBonusResultType::TZhan);
  challenge.rewardBKeForTZhan = 10000;
  // Ninety-five seconds must read as 01:35 on the label checked after the loop.
  challenge.tzhanMDThisTimeInSecond = 95;
  challenge.tzhanMDBestTimeInSecond = 61;
  const Case cases[] = {
      {"round", round, 0, "ResultFromBKePickerRound", 0},
      {"third boss win", boss, 3, "ResultFromBossLevelFinished", 15000},
      {"time", time, 0, "ResultFromTimeMDFinished", 617},
      {"time, little money", poor, 0, "ResultFromTimeMDFinished", 0},
      {"challenge", challenge, 0, "ResultFromTZhanModeFinished", 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets an empty store, so nothing an earlier result paid or recorded can affect the
    // next one.
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    DataManager::SetBKeValue(1000);
    DataManager::SetBossLevelPassNumberOfTimes(c.passes);
    DataManager::SetBestSocreOfSurvivingAnimal(2);
    result(c.data);
    open(kResult);
    EXPECT_TRUE(shown(std::string(kBlocks) + c.block));
    // Paid at once, so that leaving straight away loses nothing.
    EXPECT_EQ(DataManager::GetBKeValue(), 1000 + c.paid);
    // The shown numbers count up to their values, so the labels are read only after that has
    // finished, while the balance was already final on opening.
    seconds(4.5);
    EXPECT_EQ(text("Canvas/TotalBeKeValue/Text"), std::to_string(1000 + c.paid));
    if (c.data.fromType == LaunchBonusResultType::Risk) {
      EXPECT_EQ(counted(std::string(kBlocks) + c.block + "/BKeValueText"), "345");
    } else {
      EXPECT_EQ(counted(std::string(kBlocks) + c.block + "/BKeInfo/TxtAwardValue"),
                BKeAwardResultScene::WithThousands(c.paid));
    }
  }
  // The last case's lines, as the player reads them.
  EXPECT_EQ(text(std::string(kBlocks) + "ResultFromTZhanModeFinished/LevelInfo/TxtLevelTimeValue"), "01:35");
  // These checks read the scene the loop left open, so the challenge must stay the last case in
  // the table.
  EXPECT_FALSE(shown(std::string(kBlocks) + "BtnContinue"));
  EXPECT_TRUE(shown(std::string(kBlocks) + "BtnClickForStory"));
  EXPECT_EQ(BKeAwardResultScene::WithThousands(1234567), "1,234,567");
}

// The second opening finds the same record and must still show its score without paying again.
// That the win was paid therefore has to be remembered outside the scene, which is built anew.
TEST_F(ResultScene, ABossResultShownAgainPaysNothingMore) {
  DataManager::SetBKeValue(0);
  DataManager::SetBossLevelPassNumberOfTimes(2);
  BKeAwardResultSceneData boss = from(LaunchBonusResultType::Boss);
  boss.survivingAnimalCnt = 3;
  result(boss);
  open(kResult);
  EXPECT_EQ(DataManager::GetBKeValue(), 10000);
  ASSERT_TRUE(click("Canvas/BtnReturnBack"));
  EXPECT_EQ(routed(kResult), "MainScene");
  open(kResult);
  EXPECT_EQ(DataManager::GetBKeValue(), 10000);
  EXPECT_EQ(text(std::string(kBlocks) + "ResultFromBossLevelFinished/SurvivingAnimalsInfo/TxtYourScoreValue"), "3");
}

TEST_F(ResultScene, TheShopOffersOneItemAtATimeForItsPrice) {
  result(from(LaunchBonusResultType::Time));
  const char* items[] = {"DXiangItem", "BZiItem", "XKLItem", "QEiItem", "Buy4AnimalsLimit", "Buy7AnimalsLimit", "Trophy"};
  // The store is kept between passes on purpose: each purchase moves the shop on, and the next
  // opening offers the following item.
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(items[k]);
    const int price = BKeAwardResultScene::GetPurchaseItemNeedBKeValueByType(k);
    // Prices rise by 5000 from 20000 to 45000 for the first six items, and the trophy is free.
    EXPECT_EQ(price, k < 6 ? 20000 + 5000 * k : 0);
    // Having exactly the price must be enough, and the balance must then fall to zero.
    DataManager::SetBKeValue(price);  // exactly enough
    open(kResult);
    const std::string item = std::string(kShop) + items[k];
    ASSERT_TRUE(shown(item));
    ASSERT_TRUE(click(item + "/BtnGM"));
    ASSERT_TRUE(shown("Canvas/DialogCanvas/DialogPanel/bg/BtnYes"));  // the question, also for the free trophy
    ASSERT_TRUE(click("Canvas/DialogCanvas/DialogPanel/bg/BtnYes"));
    EXPECT_EQ(DataManager::GetBKeValue(), 0);
    EXPECT_FALSE(shown(item + "/BtnGM"));
    // The stored value is the number of items bought so far, which is also the index of the next
    // one on offer.
    EXPECT_EQ(DataManager::GetCurrentBonusPurchaseItemType(), k + 1);
    // Only the first four items are eggs. Each adds its pet, number 21 to 24, to the stored list
    // of hatched ones.
    if (k < 4) {
      seconds(2);  // the egg cracks
      EXPECT_TRUE(shown(item + "/Animal"));
      EXPECT_NE(DataManager::ObtainHasFuHuaAnimalsList().find(std::to_string(21 + k)), std::string::npos);
    }
    seconds(0.7);
    EXPECT_TRUE(shown(item + "/Introduce"));
    // The limit stays at 3 while the eggs are bought and is 4 from the fifth item on.
    EXPECT_EQ(DataManager::GetHowManyAnimalCanUseAtSameTime(), k >= 4 ? 4 : 3);
  }
  // After the seventh purchase nothing is left to offer, so the shop must stay empty.
  open(kResult);
  for (const char* name : items) EXPECT_FALSE(shown(std::string(kShop) + name)) << name;
  EXPECT_FALSE(shown("Canvas/UI/ParticleSystemBehindEgg"));
}

TEST_F(ResultScene, TooFewShellsOnlyExplain) {
  result(from(LaunchBonusResultType::Time));
  // One shell short of the first price. The dialog then has OK in place of Yes, and closing it
  // changes neither the balance nor the shop's progress.
  DataManager::SetBKeValue(19999);
  open(kResult);
  ASSERT_TRUE(click(std::string(kShop) + "DXiangItem/BtnGM"));
  EXPECT_FALSE(shown("Canvas/DialogCanvas/DialogPanel/bg/BtnYes"));
  ASSERT_TRUE(click("Canvas/DialogCanvas/DialogPanel/bg/BtnOK"));
  EXPECT_EQ(DataManager::GetBKeValue(), 19999);
  EXPECT_EQ(DataManager::GetCurrentBonusPurchaseItemType(), 0);
  EXPECT_TRUE(shown(std::string(kShop) + "DXiangItem/BtnGM"));
}

TEST_F(ResultScene, ContinueStoryAndReturnLeadWhereTheResultBelongs) {
  struct Case {
    const char* name;
    LaunchBonusResultType from;
    LevelType next;
    const char* button;
    const char* to;
  };
  const Case cases[] = {
      {"round before a level", LaunchBonusResultType::Risk, LevelType::LV9, "BtnContinue", "AnimalFuHuaAndXuanZeScene"},
      {"round before the boss", LaunchBonusResultType::Risk, LevelType::LVBoss, "BtnContinue", "BossLevel"},
      {"boss", LaunchBonusResultType::Boss, LevelType::LVBoss, "BtnContinue", "EndingCurtainCallScene"},
      {"time", LaunchBonusResultType::Time, LevelType::LV1, "BtnContinue", "MainScene"},
      {"challenge", LaunchBonusResultType::TZhan, LevelType::LV1, "BtnClickForStory", "StroiesScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    missingScenes.clear();
    RiskPlayingLevelDataObject r = riskRecord(c.next, PlayingSceneType::BonusResult, AnimailType::WoLiu, true);
    // A non-empty text, so that the scene's clearing of it can be seen below.
    r.bonusResultSceneDataString = "{}";
    DataManager::KeepRiskPlayingLevelDataObject(r);
    result(from(c.from));
    open(kResult);
    // Read before any button is pressed, because the record must already be moved on by opening
    // the scene. A player who quits here does not see a round's result twice.
    const RiskPlayingLevelDataObject atStart = DataManager::GetRiskPlayingLevelDataObject();
    if (c.from == LaunchBonusResultType::Risk) {
      // A round's result is not shown again: the adventure goes on from here.
      EXPECT_EQ(atStart.playingSceneType,
                c.next == LevelType::LVBoss ? PlayingSceneType::LevelPlaying : PlayingSceneType::ChooseAnimals);
      EXPECT_EQ(atStart.bonusResultSceneDataString, "");
    } else {
      // The other results stay due until Continue is pressed, so coming back shows them again.
      EXPECT_EQ(atStart.playingSceneType, PlayingSceneType::BonusResult);
    }
    ASSERT_TRUE(click(std::string(kBlocks) + c.button));
    EXPECT_EQ(routed(kResult), c.to);
    // Continuing after the boss starts the adventure over: LV1 is next, beginning with the choice
    // of pets, and the old result is removed.
    if (c.from == LaunchBonusResultType::Boss) {
      const RiskPlayingLevelDataObject after = DataManager::GetRiskPlayingLevelDataObject();
      EXPECT_EQ(after.playingSceneType, PlayingSceneType::ChooseAnimals);
      EXPECT_EQ(after.riskLevelType, LevelType::LV1);
      EXPECT_EQ(after.bonusResultSceneDataString, "");
    }
    if (c.from == LaunchBonusResultType::TZhan) {
      EXPECT_EQ(DataManager::GetEnterStorySceneNeedUnlockRandomIndex(), 1);
    }
    // The pet choice is entered from more than one mode, so the mode must be stored for it; before
    // the boss that scene is skipped.
    if (c.from == LaunchBonusResultType::Risk && c.next != LevelType::LVBoss) {
      EXPECT_EQ(DataManager::ObtainEnterAnimalXuanZeSceneGameMode(), GameMode::Risk);
    }
  }
}

// No record is kept before opening, so no block may appear, and Continue still has to lead
// somewhere.
TEST_F(ResultScene, WithNoResultStoredItShowsNothingAndContinueGoesToTheMenu) {
  open(kResult);
  for (const char* b : {"ResultFromBKePickerRound", "ResultFromBossLevelFinished", "ResultFromTimeMDFinished",
                        "ResultFromTZhanModeFinished"})
    EXPECT_FALSE(shown(std::string(kBlocks) + b)) << b;
  EXPECT_FALSE(shown("Canvas/TitleImage"));  // no blank title plate
  ASSERT_TRUE(click(std::string(kBlocks) + "BtnContinue"));
  EXPECT_EQ(routed(kResult), "MainScene");
}

}  // namespace
