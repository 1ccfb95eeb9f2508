#pragma once
// Removes a one-shot sound's object once its clip has sounded; real time, so a sound played
// while the game is stopped does not linger.
#include "platform/core/behaviour.hpp"

class SoundLifetime : public platform::Behaviour {
 public:
  explicit SoundLifetime(float seconds_) : seconds(seconds_) {}
  float seconds = 0.1f;

 protected:
  void on_created() override;
};
