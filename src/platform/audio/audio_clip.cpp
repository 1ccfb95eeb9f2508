#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loop_friendly)
    : name_(std::move(name)), samples_(std::move(samples)), loop_friendly_(loop_friendly) {
  for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
}

float AudioClip::sample_at(double seconds) const {
  if (!(seconds >= 0)) return 0;
  auto index = static_cast<std::size_t>(seconds * sample_rate);
  return index < samples_.size() ? samples_[index] : 0.f;
}

}  // namespace platform
