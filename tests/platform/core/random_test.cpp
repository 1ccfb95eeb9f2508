/*
 * Checks the bounds of both range overloads and how a seed or a queue fixes what they return; the
 * generator is shared static state, so each test seeds it first.
 */
#include <gtest/gtest.h>

#include "platform/core/random.hpp"

using platform::Random;

TEST(RandomSource, IntegerRangesExcludeTheTopFloatRangesReachBothEnds) {
  Random::seed(7);
  bool saw_low = false, saw_high = false;
  for (int i = 0; i < 5000; ++i) {
    int v = Random::range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    float f = Random::range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    saw_low |= v == 3;
    saw_high |= v == 5;
  }
  EXPECT_TRUE(saw_low && saw_high);
  EXPECT_EQ(Random::range(4, 4), 4);
  EXPECT_EQ(Random::range(5, 2), 5);
}

TEST(RandomSource, SameSeedSameDrawsAndQueuedValuesComeFirst) {
  Random::seed(42);
  int a = Random::range(0, 1000);
  Random::seed(42);
  EXPECT_EQ(Random::range(0, 1000), a);
  Random::queue_values({0.0f, 0.99f, 0.5f});
  // A queued fraction scales the range: 0.99 of ten is 9.9, cut to 9 for ints.
  EXPECT_EQ(Random::range(0, 10), 0);
  EXPECT_EQ(Random::range(0, 10), 9);
  EXPECT_FLOAT_EQ(Random::range(0.0f, 2.0f), 1.0f);
}
