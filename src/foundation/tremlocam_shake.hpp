#pragma once
// Shakes the level camera for a while, fading out, through the camera's noise amplitude. Runs
// on game time, so a shake stands still while the game is stopped.
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Camera;
class CameraNoise;
}

class TremlocamShake : public platform::Behaviour {
 public:
  platform::Ref<platform::Camera> camera;
  float shakeTime = 0;
  float shakeTimeTotal = 0;
  float beginIntensity = 0;
  platform::Ref<platform::CameraNoise> noise;

  void ShakeCamera(float time, float intensity);

 protected:
  void on_created() override;
  void on_update() override;
};
