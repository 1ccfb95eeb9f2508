#pragma once
// A note that a musical fish lets go: it rises to just under the top of the screen, fades and
// is gone.
#include "platform/core/behaviour.hpp"

class MusicalNote : public platform::Behaviour {
 public:
  static constexpr float kRiseSpeed = 0.35f;  // units per second
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kDestroyAfterMove = 2;

  float endposY = 0;

 protected:
  void on_start() override;
};
