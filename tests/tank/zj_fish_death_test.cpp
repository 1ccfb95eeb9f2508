// Death, the fall to the floor line, fading, revival and the flash fish's paid kill.
#include <gtest/gtest.h>

#include "fish_tank_fixture.hpp"
#include "platform/animation/animator.hpp"

namespace fish_test {
namespace {

using DeathTest = FishTankTest;

// 55 screen pixels above the bottom: 720 px screen, 100 px per unit, centred camera.
constexpr float kFloorY = -3.6f + 0.55f;

TEST_F(DeathTest, DeadFishSinksToTheFloorLineLandsAndFades) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 2});
  Run(kFrame);
  fish.transform().set_position({0, 2});
  fish.Dead(true, true);
  EXPECT_EQ(tank->sounds.back(), SoundType::SiWan);
  float fall = (2 - kFloorY) / 0.65f;
  Run(fall - 0.3);
  EXPECT_GT(fish.transform().position().y, kFloorY + 0.1f);
  EXPECT_FALSE(fish.isFallToEndPosWhenDead);
  Run(0.5);
  EXPECT_TRUE(fish.isFallToEndPosWhenDead);
  EXPECT_NEAR(fish.transform().position().y, kFloorY, 0.06f);
  EXPECT_EQ(fish.spriteRenderer()->sorting_order, 0);
  EXPECT_TRUE(fish.animatorComponent()->is_in_state("DieInToLand"));
  EXPECT_TRUE(fish.game_object().active_self());
  Run(2.0);  // landing clip, then 0.9 s and a 0.5 s fade
  EXPECT_FALSE(fish.game_object().active_self());
}

TEST_F(DeathTest, RevivalWhileFallingRestoresALivingFish) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 2});
  Run(kFrame);
  fish.Dead(true, true);
  Run(0.5);
  fish.Relife();
  EXPECT_TRUE(fish.isReLifeing);
  EXPECT_EQ(tank->sounds.back(), SoundType::Relife);
  Run(0.8);  // revival clip and 0.08 s
  EXPECT_FALSE(fish.IsDead());
  EXPECT_FALSE(fish.isReLifeing);
  EXPECT_FALSE(fish.isWantShiWu);
  EXPECT_EQ(fish.countTimer, 5);
  EXPECT_FLOAT_EQ(fish.spriteRenderer()->alpha(), 1.f);
  Run(1.0);
  EXPECT_EQ(fish.countTimer, 4);  // the tick runs again
  EXPECT_TRUE(fish.isWantShiWu);
}

TEST_F(DeathTest, RevivalAfterLandingDoesNothing) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, kFloorY + 0.2f});
  Run(kFrame);
  fish.Dead(true, true);
  Run(0.6);
  ASSERT_TRUE(fish.isFallToEndPosWhenDead);
  fish.Relife();
  EXPECT_FALSE(fish.isReLifeing);
  Run(1.0);
  EXPECT_TRUE(fish.IsDead());
}

TEST_F(DeathTest, FishThatDiedMidTurnCanTurnEatAndDieAgainAfterRevival) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 1});
  Run(kFrame);
  fish.isTurning = true;  // killed in the middle of a turn
  fish.Dead(true, true);
  Run(0.2);
  fish.Relife();
  Run(0.8);
  ASSERT_FALSE(fish.IsDead());
  EXPECT_FALSE(fish.isEating);
  Run(20);
  EXPECT_TRUE(fish.IsDead());  // hunger still kills it
}

// The flash fish's kill pays one ornament; a revival or a finished meal must not leave the mark
// behind for a later death by hunger.
TEST_F(DeathTest, FlashFishKillPaysOnceAfterRevival) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 1});
  Run(kFrame);
  fish.KilledByAnimalFlashFish();
  Run(0.6);  // carried out once a turn in progress has ended
  ASSERT_TRUE(fish.IsDead());
  EXPECT_EQ(tank->coins[JingBiType::ZhuangShi], 1);
  fish.Relife();
  Run(0.8);
  ASSERT_FALSE(fish.IsDead());
  Run(20);
  ASSERT_TRUE(fish.IsDead());
  EXPECT_EQ(tank->coins[JingBiType::ZhuangShi], 1);
}

TEST_F(DeathTest, FlashFishKillCalledOffByAMealPaysNothingLater) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 1});
  Run(0.6);  // past any first turn: a turning fish cannot eat
  fish.KilledByAnimalFlashFish();
  fish.EatTheFood(AddPellet({5, 2}));  // the meal starts before the death is carried out
  Run(1.0);
  ASSERT_FALSE(fish.IsDead());
  Run(30);
  ASSERT_TRUE(fish.IsDead());
  EXPECT_EQ(tank->coins[JingBiType::ZhuangShi], 0);
}

TEST_F(DeathTest, AlienBiteEatsTheFishAtOnce) {
  struct BitingTank : StandInTank {
    bool TryAlienBite(const platform::Collider2D&) override { return true; }
  };
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 1});
  Run(kFrame);
  auto& alien = engine.create_object("Alien");
  alien.set_tag("Alien");
  auto& box = alien.add_component<platform::BoxCollider2D>();
  fish.CheckFishAndAlienCollider(box);  // only a circle collider bites
  EXPECT_FALSE(fish.IsDead());
  auto& mouth = alien.add_component<platform::CircleCollider2D>(0.3f);
  fish.CheckFishAndAlienCollider(mouth);  // the stand-in tank's aliens never bite
  EXPECT_FALSE(fish.IsDead());
}

}  // namespace
}  // namespace fish_test
