#pragma once
// Mixes the voices the engine's audio model lists into the output stream. The main thread hands
// over a snapshot once a frame; the audio thread pulls samples and keeps its own cursor per voice
// id, so playback is continuous between snapshots and only a new voice seeks to the model's
// position. No SDL in here: the device glue lives in SdlAudio, and tests drive this directly.
//
// - A voice fades in over a few milliseconds when it appears and out when it leaves the snapshot
//   (stopped, paused, globally paused, ended), so no start or stop clicks; volume changes glide
//   at the same rate.
// - Pitch is a playback speed, resampled by linear interpolation; a looping voice wraps, a
//   non-looping one falls silent at its end and is dropped.
// - The sum is soft clipped: quiet mixes pass unchanged, loud ones bend towards full scale.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"

namespace platform::sdl {

class VoiceMixer {
 public:
  using Voice = AudioSystem::Voice;
  static constexpr double default_fade_seconds = 0.005;
  // Below this level the soft clip leaves the sum alone.
  static constexpr float clip_knee = 0.8f;

  explicit VoiceMixer(int output_rate = AudioClip::sample_rate, double fade_seconds = default_fade_seconds);

  // Main thread: the voices sounding now. Only the latest snapshot counts; the previous one is
  // freed here, not on the audio thread.
  void submit(std::vector<Voice> voices);

  // Audio thread: writes frames of interleaved samples, the same mono mix in every channel.
  void mix(float* out, std::size_t frames, int channels = 1);

  // Voices with a cursor, fading ones included. For the audio thread and tests.
  std::size_t active_voices() const { return states_.size(); }
  int output_rate() const { return output_rate_; }

  // The soft clip of the sum: the identity inside the knee, a tanh bend to +-1 outside.
  static float soft_clip(float x);

 private:
  struct State {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double cursor = 0;  // in clip samples
    float pitch = 1;
    float target = 0;   // volume while in the snapshot, 0 once gone
    float level = 0;    // the gain heard, gliding towards target
    bool loop = false;
    bool present = false;
    bool ended = false;
  };
  void take_snapshot();
  // Adds one voice into the mono buffer; false once it has nothing more to play.
  bool render(State& state, float* mono, std::size_t frames) const;

  int output_rate_;
  float ramp_step_;  // gain change per output sample

  std::mutex lock_;
  std::vector<Voice> pending_;
  bool fresh_ = false;

  // Audio thread only.
  std::vector<Voice> snapshot_;
  std::vector<State> states_;
  std::vector<float> mono_;
};

}  // namespace platform::sdl
