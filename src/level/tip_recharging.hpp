#pragma once
// The little tip over a tadpole-made pet that is still recharging. Its move-out clip ends with
// the event "MoveOutAnimationDidFinish", which removes the tip.
#include "platform/core/behaviour.hpp"

class TipRecharging : public platform::Behaviour {
 public:
  void MoveOutAnimationDidFinish();

 protected:
  void on_created() override;
};
