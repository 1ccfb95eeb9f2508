/*
 * Builds clips whose events and keys stay sorted by time, which the animator's binary searches and
 * forward-moving indices rely on. A length that is not finite and positive becomes 0, so
 * clamp_time always has a valid range.
 */
#include "platform/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0), looping_(looping) {}

float AnimationClip::clamp_time(float t) const { return std::isfinite(t) ? std::clamp(t, 0.f, length_) : 0.f; }

AnimationClip& AnimationClip::add_event(float time, std::string handler) {
  AnimationEvent e{clamp_time(time), std::move(handler)};
  // Inserting behind entries of equal time keeps events of the same moment in the order they were
  // added.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
  return *this;
}

AnimationClip& AnimationClip::add_key(float time, std::function<void(GameObject&)> apply) {
  AnimationKey k{clamp_time(time), std::move(apply)};
  auto at = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                             [](float t, const AnimationKey& x) { return t < x.time; });
  keys_.insert(at, std::move(k));
  return *this;
}

}  // namespace platform
