#pragma once
// The alien portal ornament of the virtual tank: it lights up as each alien is announced.
#include "foundation/base_class.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Animator;
}

class AlienCSM : public BaseClass {
 public:
  platform::Ref<platform::Animator> animator;

  void Lighting();
  // The lighting clip's end: the light goes out a moment later.
  void LightingAnimationDidFinish();

 protected:
  void on_created() override;
};
