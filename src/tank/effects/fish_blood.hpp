#pragma once
// The puff of blood where a fish was eaten. The end of its animation puts it back to sleep, so
// the level controller can show it again elsewhere.
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Animator;
}

class FishBlood : public platform::Behaviour {
 public:
  platform::Ref<platform::Animator> animator;

  void Show();
  void AnimationDidFish();

 protected:
  void on_created() override;
};
