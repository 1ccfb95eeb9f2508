// What a fish eats and what a meal does to it: the potion, the predators, and the fish record.
#include <gtest/gtest.h>

#include <climits>

#include "fish_tank_fixture.hpp"
#include "platform/storage/record.hpp"

namespace fish_test {
namespace {

using FoodTest = FishTankTest;

TEST_F(FoodTest, PotionKillsASmallFishWhenItsMealEnds) {
  for (ZJFishType kind : {ZJFishType::Little, ZJFishType::Medium}) {
    SCOPED_TRACE(std::string(ZJFishTypeName(kind)));
    ZJFish& fish = AddFish(kind, {0, 1});
    Run(0.6);
    fish.EatTheFood(AddPellet({5, 2}, ShiWuType::yaoshui));
    EXPECT_FALSE(fish.isWantShiWu);
    EXPECT_FALSE(fish.IsDead());
    Run(0.5);
    EXPECT_TRUE(fish.IsDead());
    EXPECT_NE(std::find(tank->sounds.begin(), tank->sounds.end(), SoundType::Explode3), tank->sounds.end());
    EXPECT_EQ(tank->growUps, 0);
  }
}

TEST_F(FoodTest, PotionTurnsTheBiggestFishIntoAStarFishKeepingItsCounter) {
  ZJFish& fish = AddFish(ZJFishType::biggest, {0, 1});
  Run(0.6);
  fish.EatTheFood(AddPellet({5, 2}, ShiWuType::yaoshui));
  Run(0.5);
  EXPECT_FALSE(fish.game_object().active_self());
  int counter = fish.countTimer;  // as it stood at the change
  ZJFish* star = ActiveFish(ZJFishType::XXFish);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->countTimer, counter - 1);  // handed over, then its first tick
  EXPECT_EQ(tank->growUps, 0);              // a change, not a growth
}

TEST_F(FoodTest, EatenPelletIsIgnoredByASecondFish) {
  ZJFish& a = AddFish(ZJFishType::Little, {0, 1});
  ZJFish& b = AddFish(ZJFishType::Little, {0, -1});
  Run(0.6);
  platform::GameObject& food = AddPellet({5, 2});
  a.EatTheFood(food);
  b.EatTheFood(food);
  EXPECT_EQ(a.didEatedShiWuCnt, 1);
  EXPECT_EQ(b.didEatedShiWuCnt, 0);
  EXPECT_FALSE(b.isEating);
}

TEST_F(FoodTest, PredatorEatsItsPreyWithoutMealPoints) {
  ZJFish& shark = AddFish(ZJFishType::XiaoSRY, {0, 1});
  ZJFish& prey = AddFish(ZJFishType::Little, {0, -1});
  Run(0.6);
  shark.EatTheFood(prey.game_object());
  EXPECT_FALSE(prey.game_object().active_self());
  EXPECT_EQ(shark.didEatedShiWuCnt, 0);
  EXPECT_EQ(tank->sounds.back(), SoundType::BigEat);
}

TEST_F(FoodTest, AMealAtTheTopOfTheCountersLeavesThemThere) {
  // A restored fish keeps its meal points and hunger reserve; meals on top of them stop at the end
  // of int rather than overflowing (the sanitizer build stops on the overflow).
  for (ShiWuType food : {ShiWuType::Medium, ShiWuType::biggest}) {
    ZJFish& fish = AddFish(ZJFishType::Medium, {0, 1});
    Run(0.6);
    fish.didEatedShiWuCnt = INT_MAX - 1;
    fish.countTimer = INT_MAX - 1;
    fish.EatTheFood(AddPellet({5, 2}, food));
    EXPECT_EQ(fish.didEatedShiWuCnt, INT_MAX);
    EXPECT_EQ(fish.countTimer, INT_MAX);
  }
}

TEST_F(FoodTest, RecordRoundTripAndUnreadableFieldsGiveASaneFish) {
  ZJFish& fish = AddFish(ZJFishType::Medium, {1, 1});
  Run(2.5);
  std::string text = fish.GetSaveData();
  ZJFishDataObject d;
  ASSERT_TRUE(platform::read_record(text, d));
  EXPECT_EQ(d.type, ZJFishType::Medium);
  EXPECT_EQ(d.countTimer, fish.countTimer);
  EXPECT_EQ(d.uniqueIDString, fish.uniqueIDString);
  EXPECT_EQ(d.xniFishGrowBiggerBaseNeedShiWuCnt, 0);

  // A kind outside the set, a counter far below death and broken nested data.
  d.type = static_cast<ZJFishType>(42);
  d.countTimer = -50;
  d.xnifishDataString = "{not json";
  platform::GameObject& g = engine.instantiate(content::FishTemplate(ZJFishType::Little), {0, 0, 0});
  ZJFish& restored = *g.get_component<ZJFish>();
  restored.InitFromSavedData(d);
  Run(0.1);
  EXPECT_EQ(restored.type, ZJFishType::Little);
  EXPECT_EQ(restored.countTimer, -1);  // starts at 0, wanting food, then its first tick
  EXPECT_FALSE(restored.IsDead());
  EXPECT_TRUE(restored.isWantShiWu);
}

TEST_F(FoodTest, LandedDeadFishWritesNoRecord) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, -2.9f});
  Run(kFrame);
  fish.Dead(true, true);
  EXPECT_NE(fish.GetSaveData(), "");
  Run(0.5);
  ASSERT_TRUE(fish.isFallToEndPosWhenDead);
  EXPECT_EQ(fish.GetSaveData(), "");
}

}  // namespace
}  // namespace fish_test
