/*
 * Steps an engine holding a camera and its noise component, and checks the offset that the noise
 * writes to the camera each frame. Amplitude scales that offset and 0 stills it, time scale has no
 * effect, and world points read through the camera move with it.
 */
#include "platform/graphics/camera_noise.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"

namespace {
using namespace platform;

TEST(CameraNoiseTest, ShakesSmoothlyOnUnscaledTimeAndStopsAtZero) {
  Engine engine;
  auto& go = engine.create_object("TremlocamCameraForShake");
  auto& cam = go.add_component<Camera>();
  auto& noise = go.add_component<CameraNoise>();
  engine.step(1.0 / 60);
  EXPECT_EQ(cam.shake_offset, Vec2{});  // amplitude 0 is still

  noise.set_amplitude(5);
  engine.time().time_scale = 0;  // a paused game still shakes
  Vec2 prev = cam.shake_offset;
  float max_len = 0, max_step = 0;
  bool moved = false;
  for (int i = 0; i < 120; ++i) {
    engine.step(1.0 / 60);
    Vec2 now = cam.shake_offset;
    max_len = std::max({max_len, std::fabs(now.x), std::fabs(now.y)});
    // The first step is left out because it jumps from rest straight into the noise.
    if (i > 0) max_step = std::max(max_step, Vec2::distance(now, prev));
    moved = moved || now != prev;
    prev = now;
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(max_len, 5 * noise.units_per_amplitude * 1.0001f);
  EXPECT_LT(max_step, max_len);  // smooth: no frame jumps across the whole range

  // Twice the amplitude, twice the offset at the same moment.
  Vec2 at5 = noise.offset_at(1.3f);
  noise.set_amplitude(10);
  Vec2 at10 = noise.offset_at(1.3f);
  EXPECT_NEAR(at10.x, at5.x * 2, 1e-6f);
  EXPECT_NEAR(at10.y, at5.y * 2, 1e-6f);

  noise.set_amplitude(0);
  // The camera's offset returns to zero on the next frame.
  engine.step(1.0 / 60);
  EXPECT_EQ(cam.shake_offset, Vec2{});
}

TEST(CameraNoiseTest, ShakeMovesWhatTheCameraShows) {
  Engine engine;
  auto& go = engine.create_object("Cam");
  auto& cam = go.add_component<Camera>();
  auto& noise = go.add_component<CameraNoise>();
  noise.set_amplitude(3);
  for (int i = 0; i < 10; ++i) engine.step(1.0 / 60);
  ASSERT_NE(cam.shake_offset, Vec2{});
  // The screen centre maps to the origin for an unmoved camera, so what remains is the shake
  // alone.
  Vec3 w = cam.screen_to_world_point({640, 360});
  EXPECT_FLOAT_EQ(w.x, cam.shake_offset.x);
  EXPECT_FLOAT_EQ(w.y, cam.shake_offset.y);
}

}  // namespace
