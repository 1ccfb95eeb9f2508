// Player fish in the real first adventure level: the starting fish, feeding by tap, hunger and
// growth as a player sees them.
#include <gtest/gtest.h>

#include "../level/level_scene_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/physics_system.hpp"
#include "tank/fish/zj_fish.hpp"

namespace leveltest {
namespace {

class FishInLevel : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load();
    money().SetMoney(1000);
  }
  std::vector<ZJFish*> fish() {
    std::vector<ZJFish*> out;
    for (auto& ref : gm().zjFishList)
      if (ref && ref->active_in_hierarchy()) out.push_back(ref->get_component<ZJFish>());
    return out;
  }
  float floor_line() { return platform::Camera::main()->screen_to_world_point({0, 55}).y; }
  // The first fish alone in the tank, so that no other fish takes its pellets.
  ZJFish& only_fish() {
    std::vector<ZJFish*> all = fish();
    for (std::size_t i = 1; i < all.size(); ++i) all[i]->game_object().set_active(false);
    return *all[0];
  }
  // A tap just below the fish drops a pellet where it will sink past the fish's mouth.
  void feed(ZJFish& f) {
    platform::Vec2 p = f.transform().position();
    tap(screen_of({p.x, p.y - 0.1f}));
  }
};

TEST_F(FishInLevel, StartsWithTwoLittleFishDroppingIn) {
  std::vector<ZJFish*> start = fish();
  ASSERT_EQ(start.size(), 2u);
  for (ZJFish* f : start) {
    EXPECT_EQ(f->type, ZJFishType::Little);
    EXPECT_TRUE(f->isNeedDropFromTop);
  }
  seconds(1.2);
  for (ZJFish* f : start) {
    EXPECT_FALSE(f->isNeedDropFromTop);
    EXPECT_TRUE(f->availableSwimArea.contains(f->transform().position()));
    EXPECT_TRUE(f->isWantShiWu);
  }
}

TEST_F(FishInLevel, TappedPelletIsChasedAndEaten) {
  seconds(1.5);
  ZJFish& f = only_fish();
  feed(f);
  seconds(4);
  EXPECT_EQ(f.didEatedShiWuCnt, 1);
  EXPECT_FALSE(f.isWantShiWu);
  ASSERT_EQ(gm().shiwuList.size(), 1u);
  EXPECT_TRUE(pellet(0)->isEated);
}

TEST_F(FishInLevel, UnfedFishDieOnTheFourteenthTickAndLieOnTheFloorLine) {
  // Losing the last fish would bring the game-over panel, which stops the clock mid-fall.
  gm().isLevelFail = true;
  seconds(12.5);
  for (ZJFish* f : fish()) EXPECT_FALSE(f->IsDead());
  seconds(1);
  std::vector<ZJFish*> all = fish();
  ASSERT_EQ(all.size(), 2u);
  for (ZJFish* f : all) EXPECT_TRUE(f->IsDead());
  seconds(12);  // fall from anywhere in the tank at 0.65 units a second
  for (auto& ref : gm().zjFishList) {
    ZJFish* f = ref->get_component<ZJFish>();
    EXPECT_TRUE(f->isFallToEndPosWhenDead);
    EXPECT_NEAR(f->transform().position().y, floor_line() - 0.1f, 0.06f);  // landed, then sank 0.1 in the fade
    EXPECT_FALSE(ref->active_self());
  }
  EXPECT_EQ(gm().ObtainAliveFishCount(), 0);
}

TEST_F(FishInLevel, FishFedOnScheduleGrowsIntoAMediumFish) {
  seconds(1.5);
  ZJFish& f = only_fish();
  feed(f);
  seconds(4);
  ASSERT_EQ(f.didEatedShiWuCnt, 1);
  seconds(9);  // hungry again 12 ticks after the meal
  ASSERT_TRUE(f.isWantShiWu);
  feed(f);
  seconds(4);
  EXPECT_FALSE(f.game_object().active_self());
  int mediums = 0;
  for (ZJFish* g : fish()) mediums += g->type == ZJFishType::Medium;
  EXPECT_EQ(mediums, 1);
}

// Fish that eat no fish make no contacts with each other; a piranha still meets and eats them.
TEST_F(FishInLevel, LittleFishTouchingMakeNoContactButAPiranhaTouchingOneEatsIt) {
  gm().isLevelFail = true;  // nothing else happens in the tank
  seconds(1.5);
  std::vector<ZJFish*> start = fish();
  ASSERT_EQ(start.size(), 2u);
  ZJFish& prey = *start[0];
  auto* physics = engine.system<platform::PhysicsSystem>();
  auto mouth = [](ZJFish& f) { return f.game_object().get_component<platform::Collider2D>(); };
  // Let a turn end (a turning fish has its mouth shut), then put both on one spot, facing the
  // same way toward one goal ahead, so that their mouths overlap and stay so.
  for (int i = 0; i < 120 && (prey.isTurning || start[1]->isTurning); ++i) frames(1);
  const platform::Vec2 at = prey.transform().position();
  const platform::Vec2 ahead{at.x + (prey.theDirection == Direction::Left ? -3.f : 3.f), at.y};
  for (ZJFish* f : start) {
    f->transform().set_position({at.x, at.y, 0});
    f->SetDirection(prey.theDirection);
    f->targetPos = ahead;
    f->isReachTargetPos = false;
  }
  frames(2);
  ASSERT_TRUE(mouth(prey)->is_touching(*mouth(*start[1])));
  EXPECT_FALSE(physics->in_contact(*mouth(prey), *mouth(*start[1])));

  platform::GameObject* go =
      gm().CreateZJFish(ZJFishType::XiaoSRY, at, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  ASSERT_NE(go, nullptr);
  ZJFish& shark = *go->get_component<ZJFish>();
  seconds(0.5);
  shark.isWantShiWu = true;
  seconds(3);
  EXPECT_FALSE(prey.game_object().active_self() && start[1]->game_object().active_self());
  EXPECT_FALSE(shark.isWantShiWu);
}

// The hungry look follows starving: shown when it starts, kept after the fish has been out of the
// tank a moment (its animator forgets its values meanwhile), dropped after a meal.
TEST_F(FishInLevel, TheHungryLookFollowsStarvingAcrossALeaveAndAMeal) {
  gm().isLevelFail = true;
  seconds(1.5);
  ZJFish& f = only_fish();
  platform::Animator& a = *f.game_object().get_component<platform::Animator>();
  EXPECT_FALSE(a.get_bool("isStarveState"));
  for (int i = 0; i < 600 && !f.isStarveState; ++i) frames(1);
  ASSERT_TRUE(f.isStarveState);
  for (int i = 0; i < 120 && (f.isTurning || f.isEating); ++i) frames(1);
  frames(1);
  EXPECT_TRUE(a.get_bool("isStarveState"));
  f.game_object().set_active(false);
  frames(1);
  EXPECT_FALSE(a.get_bool("isStarveState"));
  f.game_object().set_active(true);
  frames(1);
  for (int i = 0; i < 120 && (f.isTurning || f.isEating); ++i) frames(1);
  frames(1);
  EXPECT_TRUE(f.isStarveState);
  EXPECT_TRUE(a.get_bool("isStarveState")) << "shown again once back";
  // The level's taps are off with the level lost; the pellet is handed over as a mouth would.
  gm().CreateShiWu(ShiWuType::Little, {4, 2}, true);
  f.EatTheFood(*gm().shiwuList.back());
  seconds(2);
  ASSERT_EQ(f.didEatedShiWuCnt, 1);
  EXPECT_FALSE(f.isStarveState);
  EXPECT_FALSE(a.get_bool("isStarveState"));
}

}  // namespace
}  // namespace leveltest
