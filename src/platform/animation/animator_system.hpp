#pragma once
// Updates every animator once a frame, in the order they were made, on game or real time.
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t count() const { return animators_.size(); }

  void frame_update(float dt, float unscaled_dt) override;

 private:
  std::vector<Ref<Animator>> animators_;
  bool updating_ = false;
};

}  // namespace platform
