#pragma once
// The one seedable random source. Integer ranges exclude the upper bound; float ranges include both.
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace platform {

class Random {
 public:
  static void seed(std::uint64_t seed);
  static int range(int min_inclusive, int max_exclusive);
  static float range(float min_inclusive, float max_inclusive);
  static float value();  // [0, 1]
  static bool chance(float probability);
  // Tests script the next draws: each queued value in [0, 1) is used once, in order, before the
  // generator is asked again.
  static void queue_values(std::initializer_list<float> values);
  static void clear_queue();

 private:
  static double next_unit();  // [0, 1)
};

}  // namespace platform
