#pragma once
// Shakes the camera on its object: each frame its shake offset is a smooth pseudo-random jitter
// scaled by the amplitude, on unscaled time so it runs while the game is paused. Amplitude 0
// leaves the camera still.
#include <cstdint>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace platform {

class CameraNoise : public Behaviour {
 public:
  float amplitude = 0;
  float frequency = 1;            // noise cycles per second
  float units_per_amplitude = 0.05f;  // world units of the largest offset at amplitude 1
  std::uint32_t seed = 0x5eed;

  void set_amplitude(float a) { amplitude = a; }
  // The offset at a time, without touching the camera.
  Vec2 offset_at(float seconds) const;

 protected:
  void on_late_update() override;
  void on_disabled() override;

 private:
  float noise(float t, std::uint32_t channel) const;
  float clock_ = 0;
};

}  // namespace platform
