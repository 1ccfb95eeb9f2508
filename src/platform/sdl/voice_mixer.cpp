/*
 * Mixes the game's voices into the audio device's buffer. The game side replaces a pending
 * snapshot through submit(), and mix(), on the audio thread, picks it up and matches it by id to
 * playing states that live on between calls. The lock covers only that exchange; the states belong
 * to the audio thread alone. Volume changes go through a per-sample ramp, so starts and stops do
 * not click.
 */
#include "platform/sdl/voice_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::sdl {
namespace {
// Enough for the game's busiest moments, so the audio thread rarely allocates.
constexpr std::size_t kReservedVoices = 128;
constexpr std::size_t kReservedFrames = 4096;
}  // namespace

VoiceMixer::VoiceMixer(int output_rate, double fade_seconds)
    : output_rate_(output_rate > 0 ? output_rate : AudioClip::sample_rate) {
  double fade_samples = std::isfinite(fade_seconds) ? fade_seconds * output_rate_ : 0;
  // Level change per output sample: a 0.01 s fade at 48000 Hz spans 480 samples, so 1/480. A zero,
  // negative or non-finite fade gives 1, an immediate change.
  ramp_step_ = float(1.0 / std::max(1.0, fade_samples));
  states_.reserve(kReservedVoices);
  snapshot_.reserve(kReservedVoices);
  mono_.reserve(kReservedFrames);
}

void VoiceMixer::submit(std::vector<Voice> voices) {
  std::vector<Voice> old;
  {
    std::lock_guard<std::mutex> guard(lock_);
    old = std::exchange(pending_, std::move(voices));
    fresh_ = true;
  }
  // old (last frame's snapshot or the one the audio thread swapped out) dies here, off the lock.
}

void VoiceMixer::take_snapshot() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // With nothing new, the voices carry on from their own cursors.
    if (!fresh_) return;
    std::swap(snapshot_, pending_);
    fresh_ = false;
  }
  for (State& s : states_) s.present = false;
  for (const Voice& v : snapshot_) {
    if (!v.clip || v.clip->sample_count() == 0) continue;
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.id == v.id; });
    // Only a new id or a changed clip takes the model's position. A known voice keeps its cursor,
    // since following the model each frame would make it jump.
    if (it == states_.end() || it->clip != v.clip) {
      if (it == states_.end()) it = states_.insert(states_.end(), State{});
      it->id = v.id;
      it->clip = v.clip;
      double start = std::isfinite(v.position) ? std::max(0.0, v.position) * AudioClip::sample_rate : 0;
      it->cursor = start;
      it->level = 0;
      it->ended = start >= double(v.clip->sample_count()) && !v.loop;
      if (v.loop) it->cursor = std::fmod(start, double(v.clip->sample_count()));
    }
    it->present = true;
    it->target = std::isfinite(v.volume) ? std::clamp(v.volume, 0.f, 1.f) : 0.f;
    it->pitch = std::isfinite(v.pitch) ? std::clamp(v.pitch, 0.f, 64.f) : 1.f;
    it->loop = v.loop;
  }
  // A voice missing from the snapshot fades out before mix() drops it.
  for (State& s : states_)
    if (!s.present) s.target = 0;
}

bool VoiceMixer::render(State& s, float* mono, std::size_t frames) const {
  const std::vector<float>& samples = s.clip->samples();
  const double count = double(samples.size());
  const double step = double(s.pitch) * AudioClip::sample_rate / output_rate_;
  for (std::size_t i = 0; i < frames; ++i) {
    if (s.ended) return false;
    if (s.level < s.target) s.level = std::min(s.target, s.level + ramp_step_);
    else if (s.level > s.target) s.level = std::max(s.target, s.level - ramp_step_);
    if (!s.present && s.level <= 0) return false;

    // Blends neighbouring samples: cursor 3.25 takes three quarters of sample 3 and one quarter of
    // sample 4.
    auto index = static_cast<std::size_t>(s.cursor);
    double frac = s.cursor - double(index);
    float a = samples[index];
    float b = index + 1 < samples.size() ? samples[index + 1] : (s.loop ? samples[0] : 0.f);
    mono[i] += s.level * float(a + (b - a) * frac);

    s.cursor += step;
    if (s.cursor >= count) {
      // fmod rather than one subtraction, because a high pitch can step past a short clip more
      // than once.
      if (s.loop) s.cursor = std::fmod(s.cursor, count);
      else s.ended = true;
    }
  }
  return !s.ended;
}

void VoiceMixer::mix(float* out, std::size_t frames, int channels) {
  if (!out || frames == 0) return;
  channels = std::max(1, channels);
  take_snapshot();
  mono_.assign(frames, 0.f);
  for (State& s : states_) render(s, mono_.data(), frames);
  // A voice that ended stays known while the model still lists it, so it is not played again.
  std::erase_if(states_, [](const State& s) { return !s.present && (s.ended || s.level <= 0); });
  for (std::size_t i = 0; i < frames; ++i) {
    float v = soft_clip(mono_[i]);
    for (int c = 0; c < channels; ++c) out[i * std::size_t(channels) + std::size_t(c)] = v;
  }
}

float VoiceMixer::soft_clip(float x) {
  if (!std::isfinite(x)) return std::isnan(x) ? 0.f : std::copysign(1.f, x);
  float ax = std::fabs(x);
  if (ax <= clip_knee) return x;
  // The curve leaves the knee with slope 1, so there is no corner, and it flattens towards 1.
  float bent = clip_knee + (1 - clip_knee) * std::tanh((ax - clip_knee) / (1 - clip_knee));
  return std::copysign(bent, x);
}

}  // namespace platform::sdl
