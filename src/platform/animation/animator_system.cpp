/*
 * Keeps the list of animators and updates each with the scaled or unscaled frame time it asks for.
 */
#include "platform/animation/animator_system.hpp"

#include <algorithm>

#include "platform/animation/animator.hpp"

namespace platform {

void AnimatorSystem::add(Animator& animator) { animators_.push_back(&animator); }

// During an update the slot is nulled instead of erased, so that later animators keep their index
// and none is skipped.
void AnimatorSystem::remove(Animator& animator) {
  if (!updating_) {
    std::erase(animators_, &animator);
    return;
  }
  std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
  holes_ = true;
}

void AnimatorSystem::frame_update(float dt, float unscaled_dt) {
  updating_ = true;
  // Animators made by an event handler start on the next frame.
  std::size_t n = animators_.size();
  // Indexing stays valid when add() grows the vector in the middle of the loop.
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (a) a->update(a->unscaled_time ? unscaled_dt : dt);
  }
  updating_ = false;
  if (holes_) {
    holes_ = false;
    std::erase(animators_, nullptr);
  }
}

}  // namespace platform
