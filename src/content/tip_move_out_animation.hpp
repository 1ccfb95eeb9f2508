#pragma once
// The recharging tip's clip: it rises and fades, then raises "MoveOutAnimationDidFinish".
#include "platform/core/behaviour.hpp"

namespace content {

class TipMoveOutAnimation : public platform::Behaviour {
 public:
  float duration = 0.9f;
  float rise = 0.4f;

 protected:
  void on_start() override;
};

}  // namespace content
