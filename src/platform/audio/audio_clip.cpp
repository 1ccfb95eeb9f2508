/*
 * Holds samples given outright or made by a recipe on first read; either way they pass through
 * clip_samples before anyone sees them.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
void clip_samples(std::vector<float>& samples) {
  // Tested first because clamp lets NaN through; infinities become silence too, not full volume.
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loop_friendly)
    : name_(std::move(name)), samples_(std::move(samples)), loop_friendly_(loop_friendly) {
  clip_samples(samples_);
}

// An empty recipe makes the clip ready at once, with no samples. The test reads the member, which
// is declared, and so initialised, before ready_.
AudioClip::AudioClip(std::string name, Recipe recipe, bool loop_friendly)
    : name_(std::move(name)), recipe_(std::move(recipe)), ready_(!recipe_), loop_friendly_(loop_friendly) {}

void AudioClip::make() const {
  std::call_once(once_, [this] {
    if (recipe_) {
      samples_ = recipe_();
      clip_samples(samples_);
      recipe_ = nullptr;
    }
    ready_.store(true, std::memory_order_release);
  });
}

float AudioClip::sample_at(double seconds) const {
  // Written negated so that NaN also gives 0.
  if (!(seconds >= 0)) return 0;
  auto index = static_cast<std::size_t>(seconds * sample_rate);
  const std::vector<float>& s = samples();
  return index < s.size() ? s[index] : 0.f;
}

}  // namespace platform
