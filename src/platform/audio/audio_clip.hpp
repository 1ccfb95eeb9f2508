#pragma once
// A sound as the mixer plays it: mono float samples at a fixed rate. Clips are shared read-only
// between the catalogue, sources and the backend's voices.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int sample_rate = 44100;

  AudioClip() = default;
  // Samples outside [-1, 1] are clipped so a loud mix never wraps in the backend.
  AudioClip(std::string name, std::vector<float> samples, bool loop_friendly = false);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t sample_count() const { return samples_.size(); }
  // Seconds of sound at the fixed rate.
  double length() const { return double(samples_.size()) / sample_rate; }
  // Made to loop without a click: it starts and ends at silence (music, ambience).
  bool loop_friendly() const { return loop_friendly_; }
  // The sample at a playback position in seconds; 0 outside the clip.
  float sample_at(double seconds) const;

 private:
  std::string name_;
  std::vector<float> samples_;
  bool loop_friendly_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
