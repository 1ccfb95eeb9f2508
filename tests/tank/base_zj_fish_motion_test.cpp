// The swim step of a fish: the curved approach to food near walls, turning round, and the
// control points of the curve.
#include <gtest/gtest.h>

#include <cmath>

#include "fish_tank_fixture.hpp"

namespace fish_test {
namespace {

using MotionTest = FishTankTest;

bool Inside(const platform::Rect& a, platform::Vec2 p) {
  const float e = 1e-4f;
  return p.x >= a.x_min() - e && p.x <= a.x_max() + e && p.y >= a.y_min() + 0.1f - e && p.y <= a.y_max() + e;
}

struct WallCase {
  const char* name;
  platform::Vec2 fishAt;  // fractions of the swim area, 0..1
  platform::Vec2 foodOut; // offset of the food from the nearest edge point, out of the area
};

class BezierWallTest : public FishTankTest, public ::testing::WithParamInterface<WallCase> {};

// Food just past a wall or corner pins the clamped curve point there; the chase must still end
// every frame and keep the fish inside its area.
TEST_P(BezierWallTest, ChaseEndsAndStaysInside) {
  const WallCase& c = GetParam();
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 0});
  Run(kFrame);
  const platform::Rect a = fish.availableSwimArea;
  platform::Vec2 start{a.x_min() + c.fishAt.x * a.width, a.y_min() + 0.1f + c.fishAt.y * (a.height - 0.1f)};
  fish.transform().set_position(start);
  platform::Vec2 edge{std::clamp(start.x, a.x_min(), a.x_max()), std::clamp(start.y, a.y_min(), a.y_max())};
  if (c.fishAt.x <= 0.1f) edge.x = a.x_min();
  if (c.fishAt.x >= 0.9f) edge.x = a.x_max();
  if (c.fishAt.y <= 0.1f) edge.y = a.y_min();
  if (c.fishAt.y >= 0.9f) edge.y = a.y_max();
  platform::GameObject& food = AddPellet(edge + c.foodOut);
  food.get_component<platform::BoxCollider2D>()->set_enabled(false);  // chased, never eaten
  fish.isWantShiWu = true;
  for (int frame = 0; frame < 240; ++frame) {
    engine.step(kFrame);
    ASSERT_TRUE(Inside(a, fish.transform().position())) << "frame " << frame;
    ASSERT_TRUE(Inside(a, fish.targetPos)) << "frame " << frame;
  }
  EXPECT_GT(fish.bezierTimeParam, 1.f);  // the curve was walked to its end
}

INSTANTIATE_TEST_SUITE_P(EveryWall, BezierWallTest,
                         ::testing::Values(WallCase{"left", {0.05f, 0.5f}, {-0.4f, 0}},
                                           WallCase{"right", {0.95f, 0.5f}, {0.4f, 0}},
                                           WallCase{"floor", {0.5f, 0.05f}, {0, -0.4f}},
                                           WallCase{"top", {0.5f, 0.95f}, {0, 0.4f}},
                                           WallCase{"bottomLeft", {0.05f, 0.05f}, {-0.3f, -0.3f}},
                                           WallCase{"bottomRight", {0.95f, 0.05f}, {0.3f, -0.3f}},
                                           WallCase{"topLeft", {0.05f, 0.95f}, {-0.3f, 0.3f}},
                                           WallCase{"topRight", {0.95f, 0.95f}, {0.3f, 0.3f}},
                                           WallCase{"farCorner", {0.9f, 0.9f}, {-20.f, -20.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotionTest, StandingCurvePointAndZeroFrameBothReturn) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 0});
  Run(kFrame);
  const platform::Rect a = fish.availableSwimArea;
  platform::Vec2 corner{a.x_min(), a.y_min() + 0.1f};
  fish.transform().set_position(corner);
  platform::GameObject& food = AddPellet(corner - platform::Vec2{1, 1});
  // A frame of zero length takes no step.
  fish.ChaseFood(food, "pellet", 0);
  EXPECT_EQ(fish.bezierTimeParam, 0.f);
  // Every point of this curve clamps to the corner, so it never moves 0.01 from the last one.
  fish.ChaseFood(food, "pellet", 1.0f / 60);
  EXPECT_GT(fish.bezierTimeParam, 1.f);
  EXPECT_EQ(fish.targetPos, corner);
  fish.ChaseFood(food, "pellet", 1.0f / 60);
  EXPECT_EQ(fish.targetPos, corner);  // the food itself now, clamped to where the fish may go
  // A tiny frame cannot walk the curve to its end: the step cap ends the frame instead.
  fish.ChaseFood(AddPellet(corner - platform::Vec2{2, 2}), "other", 1e-7f);
  EXPECT_LT(fish.bezierTimeParam, 1.f);
}

TEST_F(MotionTest, ControlPointsByShapeOfPath) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 0});
  Run(kFrame);
  fish.theDirection = Direction::Right;
  BenzierControllPointInfo info;
  info.type = -1;
  fish.InitBezierCurveContolInfo({0, 5}, {1, 0}, info);  // high above: swings out to the right
  EXPECT_EQ(info.type, 1);
  EXPECT_FLOAT_EQ(info.p1.y, 2.5f);
  EXPECT_FLOAT_EQ(info.p2.y, 2.5f);
  EXPECT_GE(info.p1.x, 0.2f);
  EXPECT_LE(info.p1.x, 2.f);
  EXPECT_GE(info.p2.x, -1.2f);
  EXPECT_LE(info.p2.x, 0.8f);
  // The food sinks: the second control point follows it exactly.
  platform::Vec2 p2 = info.p2;
  fish.InitBezierCurveContolInfo({0, 5}, {1, -0.3f}, info);
  EXPECT_FLOAT_EQ(info.p2.x, p2.x);
  EXPECT_FLOAT_EQ(info.p2.y, p2.y - 0.3f);

  info = {};
  info.type = -1;
  fish.InitBezierCurveContolInfo({0, 1}, {1, 0}, info);  // near: a straight line
  EXPECT_EQ(info.p1, (platform::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(info.p2, (platform::Vec2{0.5f, 0.5f}));

  info = {};
  info.type = -1;
  fish.InitBezierCurveContolInfo({0, 0}, {5, 1}, info);  // sideways
  EXPECT_EQ(info.type, 2);
  EXPECT_GE(info.p1.x, 0.f);
  EXPECT_LE(info.p1.x, 2.5f);
  EXPECT_GE(info.p2.x, 2.5f);
  EXPECT_LE(info.p2.x, 5.f);
  for (float y : {info.p1.y, info.p2.y}) {
    EXPECT_GE(y, 0.f);
    EXPECT_LE(y, 1.f);
  }
}

TEST_F(MotionTest, HungryFishChasesAndEatsANearbyPellet) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 0});
  Run(0.5);
  ASSERT_TRUE(fish.isWantShiWu);
  platform::GameObject& food = AddPellet({1.5f, -1.f});
  Run(4);
  EXPECT_TRUE(food.get_component<Pellet>()->eaten);
  EXPECT_EQ(fish.didEatedShiWuCnt, 1);
  EXPECT_FALSE(fish.isWantShiWu);
}

TEST_F(MotionTest, TurnEndMirrorsThePictureAndReopensTheMouth) {
  ZJFish& fish = AddFish(ZJFishType::Little, {0, 0}, Direction::Left);
  Run(kFrame);
  fish.isReachTargetPos = false;
  fish.targetPos = {3, 0};  // behind a fish facing left
  fish.moveFreedomSpeed = 0.01f;
  engine.step(kFrame);
  EXPECT_TRUE(fish.isTurning);
  EXPECT_FALSE(fish.mouthCollider()->enabled());
  Run(0.6);
  EXPECT_FALSE(fish.isTurning);
  EXPECT_EQ(fish.theDirection, Direction::Right);
  EXPECT_LT(fish.transform().local_scale().x, 0.f);
  EXPECT_TRUE(fish.mouthCollider()->enabled());
}

}  // namespace
}  // namespace fish_test
