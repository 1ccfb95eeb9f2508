#pragma once
// A sound as the mixer plays it: mono float samples at a fixed rate. Clips are shared read-only
// between the catalogue, sources and the backend's voices. A clip may be given the recipe of its
// samples instead: they are made the first time anything reads them (a source plays it first, on
// the frame), so a catalogue of many synthesised sounds loads at once.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int sample_rate = 44100;

  AudioClip() = default;
  // Samples outside [-1, 1] are clipped so a loud mix never wraps in the backend.
  AudioClip(std::string name, std::vector<float> samples, bool loop_friendly = false);
  using Recipe = std::function<std::vector<float>()>;
  AudioClip(std::string name, Recipe recipe, bool loop_friendly = false);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const {
    prepare();
    return samples_;
  }
  std::size_t sample_count() const { return samples().size(); }
  // Seconds of sound at the fixed rate.
  double length() const { return double(sample_count()) / sample_rate; }
  // Makes the samples now if they come from a recipe not yet run; safe from any thread.
  void prepare() const {
    if (!ready_.load(std::memory_order_acquire)) make();
  }
  bool prepared() const { return ready_.load(std::memory_order_acquire); }
  // Made to loop without a click: it starts and ends at silence (music, ambience).
  bool loop_friendly() const { return loop_friendly_; }
  // The sample at a playback position in seconds; 0 outside the clip.
  float sample_at(double seconds) const;

 private:
  void make() const;

  std::string name_;
  mutable std::vector<float> samples_;
  mutable Recipe recipe_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> ready_{true};
  bool loop_friendly_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
