#pragma once
// The portal an alien comes through. Close starts the closing animation; its end takes the door
// out of the tank.
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Animator;
}

class ChuanYueDoor : public platform::Behaviour {
 public:
  platform::Ref<platform::Animator> animator;

  void Close();
  void CloseAnimationDidFinish();

 protected:
  void on_created() override;
};
