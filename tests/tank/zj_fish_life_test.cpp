// Hunger, starving, death and growth of the player's fish on its 1 s tick.
#include <gtest/gtest.h>

#include "fish_tank_fixture.hpp"
#include "platform/animation/animator.hpp"

namespace fish_test {
namespace {

using LifeTest = FishTankTest;

struct LifeRow {
  int ticks;           // ticks run since the fish started
  int feedAfterTick;   // feed one pellet once this many ticks have run; -1 never
  int counter;         // hunger counter after `ticks`
  bool wantsFood;
  bool starving;
  int starveEvents;
  bool dead;
};

// Runs the fish to each row's tick count (half a second past the tick), feeding where a row says.
void RunLife(FishTankTest& fx, ZJFish& fish, const std::vector<LifeRow>& rows, const char* name) {
  int ticksDone = 1;
  fx.Run(0.5);
  for (const LifeRow& r : rows) {
    SCOPED_TRACE(std::string(name) + " at tick " + std::to_string(r.ticks));
    if (r.feedAfterTick >= 0) {
      while (ticksDone < r.feedAfterTick) fx.Run(1.0), ++ticksDone;
      // The pellet lies away from the fish, so only this meal counts.
      fish.EatTheFood(fx.AddPellet({5, 2}));
    }
    while (ticksDone < r.ticks) fx.Run(1.0), ++ticksDone;
    EXPECT_EQ(fish.countTimer, r.counter);
    EXPECT_EQ(fish.isWantShiWu, r.wantsFood);
    EXPECT_EQ(fish.isStarveState, r.starving);
    EXPECT_EQ(fx.tank->starveEvents, r.starveEvents);
    EXPECT_EQ(fish.IsDead(), r.dead);
  }
}

TEST_F(LifeTest, UnfedFishWantsFoodStarvesAndDiesOnSchedule) {
  RunLife(*this, AddFish(ZJFishType::Little, {0, 0}),
          {
              {1, -1, 4, true, false, 0, false},
              {4, -1, 1, true, false, 0, false},
              {5, -1, 0, true, true, 1, false},
              {13, -1, -8, true, true, 9, false},
              {14, -1, -9, true, true, 9, true},
              {20, -1, -9, true, true, 9, true},  // a dead fish's tick has stopped
          },
          "unfed");
}

TEST_F(LifeTest, MealsResetTheCounterFromAtLeastZero) {
  RunLife(*this, AddFish(ZJFishType::Little, {0, 0}),
          {
              {2, 2, 15, false, false, 0, false},   // ate at 3: 3 + 12
              {12, -1, 5, false, false, 0, false},
              {13, -1, 4, true, false, 0, false},   // wants food 11 ticks after the meal
              {17, -1, 0, true, true, 1, false},
              {22, 22, 12, false, false, 6, false},  // ate while starving at -5: 0 + 12
          },
          "fed");
}

TEST_F(LifeTest, AlienStopsHungerAndCoins) {
  ZJFish& fish = AddFish(ZJFishType::Medium, {0, 0});
  Run(0.5);
  tank->alien = true;
  Run(60);
  EXPECT_EQ(fish.countTimer, 4);
  EXPECT_EQ(fish.generateJingBiCounter, 1);
  EXPECT_FALSE(fish.IsDead());
  tank->alien = false;
  Run(6);
  EXPECT_EQ(tank->coins[JingBiType::YinSe], 1);  // the 7th counted tick
}

TEST_F(LifeTest, DeathFallingDueDuringAMealIsCalledOff) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 0});
  Run(0.5);
  fish.isNeedDead = true;
  fish.EatTheFood(AddPellet({5, 2}));
  Run(1.0);
  EXPECT_FALSE(fish.IsDead());
  EXPECT_FALSE(fish.isNeedDead);
}

struct GrowRow {
  ZJFishType kind;
  ShiWuType food;
  int mealsToGrow;
  ZJFishType grownKind;
};

class GrowthTest : public FishTankTest, public ::testing::WithParamInterface<GrowRow> {};

TEST_P(GrowthTest, GrowsAtTheMealCount) {
  const GrowRow& r = GetParam();
  ZJFish& fish = AddFish(r.kind, {0, 0});
  Run(0.5);
  for (int meal = 1; meal <= r.mealsToGrow; ++meal) {
    ASSERT_TRUE(fish.game_object().active_self()) << "grew before meal " << meal;
    int counterBefore = fish.countTimer;
    fish.EatTheFood(AddPellet({5, 2}, r.food));
    int handed = fish.countTimer;
    EXPECT_EQ(handed, std::max(counterBefore, 0) + 12);
    Run(0.6);  // the eat clip and the 0.08 s after it
    if (meal < r.mealsToGrow) {
      EXPECT_EQ(tank->growUps, 0) << "meal " << meal;
    }
  }
  EXPECT_FALSE(fish.game_object().active_self());
  EXPECT_EQ(tank->growUps, 1);
  ZJFish* grown = ActiveFish(r.grownKind);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->didEatedShiWuCnt, 0);
  EXPECT_TRUE(grown->isFromGrowUp);
}

INSTANTIATE_TEST_SUITE_P(KindTable, GrowthTest,
                         ::testing::Values(GrowRow{ZJFishType::Little, ShiWuType::Little, 2, ZJFishType::Medium},
                                           GrowRow{ZJFishType::Little, ShiWuType::Medium, 1, ZJFishType::Medium},
                                           GrowRow{ZJFishType::Medium, ShiWuType::Medium, 4, ZJFishType::biggest},
                                           GrowRow{ZJFishType::biggest, ShiWuType::biggest, 15, ZJFishType::Crown},
                                           GrowRow{ZJFishType::LittleFishMom, ShiWuType::Little, 2,
                                                   ZJFishType::MediumFishMom},
                                           GrowRow{ZJFishType::MediumFishMom, ShiWuType::Medium, 4,
                                                   ZJFishType::BiggestFishMom}));

TEST_F(LifeTest, CrownAndPredatorsNeverGrow) {
  for (ZJFishType k : {ZJFishType::Crown, ZJFishType::BiggestFishMom, ZJFishType::BigSRY})
    EXPECT_FALSE(ZJFishCanGrowWith(k, 1000)) << ZJFishTypeName(k);
}

TEST_F(LifeTest, GrownFishIsReusedWithTheHandedOverCounter) {
  // A Medium fish that died earlier waits inactive and is taken for the grown fish.
  ZJFish& old = AddFish(ZJFishType::Medium, {1, 1});
  Run(0.1);
  old.game_object().set_active(false);
  ZJFish& little = AddFish(ZJFishType::Little, {0, 0});
  Run(2.5);  // three ticks: counter 2
  little.EatTheFood(AddPellet({5, 2}, ShiWuType::Medium));
  Run(0.6);
  ASSERT_TRUE(old.game_object().active_self());
  EXPECT_EQ(ActiveFish(ZJFishType::Medium), &old);
  // 2 + 12 handed over, then the tick's immediate first run, as for a newly made grown fish.
  EXPECT_EQ(old.countTimer, 13);
  EXPECT_EQ(tank->fish.size(), 2u);
}

TEST_F(LifeTest, MotherGivesBirthEveryTwentyTwoTicksOnlyWithoutAliens) {
  ZJFish& mom = AddFish(ZJFishType::BiggestFishMom, {0, 0});
  Run(0.5);
  mom.countTimer = 1000;  // kept fed
  tank->alien = true;
  Run(30);
  tank->alien = false;
  Run(20);  // 21 counted ticks
  EXPECT_EQ(tank->fish.size(), 1u);
  Run(1);
  ASSERT_EQ(tank->fish.size(), 2u);
  ZJFish* child = tank->fish[1]->get_component<ZJFish>();
  EXPECT_EQ(child->type, ZJFishType::Little);
  EXPECT_EQ(child->layerOrder, mom.layerOrder - 1);
}

}  // namespace
}  // namespace fish_test
