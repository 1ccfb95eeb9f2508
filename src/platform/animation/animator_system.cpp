#include "platform/animation/animator_system.hpp"

#include <algorithm>

#include "platform/animation/animator.hpp"

namespace platform {

void AnimatorSystem::add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::remove(Animator& animator) {
  for (auto& r : animators_)
    if (r.get() == &animator) r.reset();
  if (!updating_) std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

void AnimatorSystem::frame_update(float dt, float unscaled_dt) {
  updating_ = true;
  // Animators made by an event handler start on the next frame.
  std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].get();
    if (a) a->update(a->unscaled_time ? unscaled_dt : dt);
  }
  updating_ = false;
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace platform
