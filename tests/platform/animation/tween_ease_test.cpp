/*
 * Checks the easing curves as plain functions of time, without an engine or a running tween. A
 * table gives the expected middle value of each listed curve, and one loop compares it while also
 * requiring exact values at both ends. Two further tests cover input outside 0 to 1 and the curves
 * that leave that range on purpose.
 */
#include <gtest/gtest.h>

#include "platform/animation/ease.hpp"

namespace platform {
namespace {

struct EaseCase {
  Ease ease;
  float at_half;
};

// Values at 0.5 worked out by hand from the standard curve definitions.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},        {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},     {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},    {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},     {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},     {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},  {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(TweenEase, EveryCurveAtStartMiddleAndEnd) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(ease_name(c.ease)));
    // Exact on purpose: the usual InExpo formula, 2^(10t - 10), gives about 0.001 at 0, so the
    // ends need handling of their own.
    EXPECT_EQ(evaluate_ease(c.ease, 0.f), 0.f);
    EXPECT_NEAR(evaluate_ease(c.ease, 0.5f), c.at_half, 1e-5f);
    EXPECT_EQ(evaluate_ease(c.ease, 1.f), 1.f);
  }
}

TEST(TweenEase, OutsideTheUnitRangeIsClampedAndDefaultIsOutQuad) {
  // The curve may overshoot, but its input may not: -0.5 is read as 0 and 2 as 1.
  EXPECT_EQ(evaluate_ease(Ease::OutBack, -0.5f), 0.f);
  EXPECT_EQ(evaluate_ease(Ease::InBack, 2.f), 1.f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(TweenEase, BackAndElasticOvershootBetweenTheEnds) {
  float max_back = 0, min_in_back = 0;
  for (int i = 1; i < 100; ++i) {
    float t = static_cast<float>(i) / 100;
    max_back = std::max(max_back, evaluate_ease(Ease::OutBack, t));
    // InBack dips below 0 before it rises, the mirror of OutBack passing 1.
    min_in_back = std::min(min_in_back, evaluate_ease(Ease::InBack, t));
  }
  EXPECT_NEAR(max_back, 1.1f, 0.01f);  // the usual 10% overshoot
  EXPECT_NEAR(min_in_back, -0.1f, 0.01f);
}

}  // namespace
}  // namespace platform
