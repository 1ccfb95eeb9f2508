#pragma once
// Game and real time of the current engine.
#include <cstdint>

namespace platform {

struct TimeState {
  double delta = 0;           // scaled frame time (the fixed step inside a fixed step)
  double unscaled_delta = 0;
  double time_scale = 1;
  double time = 0;            // game time since start
  double unscaled_time = 0;
  double real_time = 0;       // real time since start, as the backend measures it
  std::uint64_t frame = 0;
  bool in_fixed_step = false;
  int target_frame_rate = 60;
};

class Time {
 public:
  static constexpr float fixed_delta_time = 0.02f;
  static float delta_time();
  static float unscaled_delta_time();
  static float time_scale();
  static void set_time_scale(float scale);
  static float time();
  static float unscaled_time();
  static float real_time_since_startup();
  static std::uint64_t frame_count();
  static int target_frame_rate();
  static void set_target_frame_rate(int fps);
};

}  // namespace platform
