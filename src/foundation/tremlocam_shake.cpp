/*
 * Sets the camera's noise amplitude to the full intensity when a shake starts, then lowers it in a
 * straight line on each update until the time is used up.
 */
#include "foundation/tremlocam_shake.hpp"

#include <algorithm>

#include "platform/graphics/camera.hpp"
#include "platform/graphics/camera_noise.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

void TremlocamShake::on_created() {
  camera = game_object().get_component<platform::Camera>();
  noise = game_object().get_component<platform::CameraNoise>();
}

void TremlocamShake::ShakeCamera(float time, float intensity) {
  if (!noise) noise = game_object().get_component<platform::CameraNoise>();
  if (noise) noise->set_amplitude(intensity);
  shakeTimeTotal = shakeTime = time;
  beginIntensity = intensity;
}

void TremlocamShake::on_update() {
  if (shakeTime <= 0) return;
  shakeTime -= platform::Time::delta_time();
  float amplitude = 0;
  // In the update where the time runs out, amplitude stays 0 and is still written, which ends the
  // noise.
  if (shakeTime > 0) {
    // With time 2 and intensity 4, after 0.5 s t is 0.25 and the amplitude 3.
    const float t = std::clamp(1 - shakeTime / shakeTimeTotal, 0.f, 1.f);
    amplitude = beginIntensity * (1 - t);
  }
  if (noise) noise->set_amplitude(amplitude);
}
