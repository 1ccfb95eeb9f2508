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
  // Plain pointers: every animator leaves through remove() before it is freed. Null while an
  // update runs, packed after it.
  std::vector<Animator*> animators_;
  bool updating_ = false;
  bool holes_ = false;
};

}  // namespace platform
