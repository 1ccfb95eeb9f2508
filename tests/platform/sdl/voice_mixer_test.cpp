#include "platform/sdl/voice_mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

#include "platform/audio/audio_synth.hpp"
#include "wav_file.hpp"

namespace platform::sdl {
namespace {

using Voice = VoiceMixer::Voice;
constexpr double kRate = AudioClip::sample_rate;

// A ramp reads back the playback cursor: linear interpolation of a line is exact, and staying under
// the soft clip's knee keeps the output equal to the sample.
constexpr float kRampSlope = 0.0005f;
AudioClipPtr ramp(std::size_t count = 1000) {
  std::vector<float> s(count);
  for (std::size_t i = 0; i < count; ++i) s[i] = kRampSlope * float(i);
  return AudioSynth::clip("ramp", std::move(s));
}
AudioClipPtr level(float value, std::size_t count = 44100) {
  return AudioSynth::clip("level", std::vector<float>(count, value));
}
Voice voice(std::uint64_t id, AudioClipPtr clip, double position_samples = 0, float volume = 1, float pitch = 1,
            bool loop = false) {
  return {id, std::move(clip), position_samples / kRate, volume, pitch, loop, false};
}
std::vector<float> pull(VoiceMixer& m, std::size_t frames) {
  std::vector<float> out(frames, -9.f);
  m.mix(out.data(), frames);
  return out;
}
// No fade: the level is the volume from the first sample, so cursors can be read exactly.
VoiceMixer instant(int rate = AudioClip::sample_rate) { return VoiceMixer(rate, 0); }

TEST(VoiceMixer, NewVoiceStartsAtTheModelsPositionThenKeepsItsOwnCursor) {
  VoiceMixer m = instant();
  auto clip = ramp();
  m.submit({voice(7, clip, 200)});
  auto a = pull(m, 10);
  EXPECT_FLOAT_EQ(a[0], kRampSlope * 200);
  EXPECT_FLOAT_EQ(a[9], kRampSlope * 209);
  // No new snapshot: playback goes on from where it was.
  EXPECT_FLOAT_EQ(pull(m, 1)[0], kRampSlope * 210);
  // The model reports the same voice at a position it has not caught up with: no seek back.
  m.submit({voice(7, clip, 0)});
  EXPECT_FLOAT_EQ(pull(m, 1)[0], kRampSlope * 211);
  // A different id is a new voice and starts where the model says.
  m.submit({voice(8, clip, 500)});
  EXPECT_NEAR(pull(m, 300)[299], kRampSlope * 799, 1e-6);
}

TEST(VoiceMixer, PitchAndOutputRateSetTheSpeed) {
  struct Case {
    int rate;
    float pitch;
    double step;  // clip samples per output sample
  } cases[] = {{44100, 1, 1}, {44100, 2, 2}, {44100, 0.5f, 0.5}, {44100, 3, 3}, {22050, 1, 2}, {48000, 2, 2 * 44100.0 / 48000}};
  for (const Case& c : cases) {
    VoiceMixer m = instant(c.rate);
    m.submit({voice(1, ramp(2000), 10, 1, c.pitch)});
    auto out = pull(m, 200);
    for (std::size_t i : {std::size_t(0), std::size_t(1), std::size_t(99), std::size_t(199)})
      EXPECT_NEAR(out[i], kRampSlope * (10 + c.step * double(i)), 1e-5) << c.rate << " Hz, pitch " << c.pitch << ", i " << i;
  }
}

TEST(VoiceMixer, LoopingVoiceWrapsAndAnEndedOneStaysSilent) {
  VoiceMixer m = instant();
  auto clip = ramp(100);
  m.submit({voice(1, clip, 90, 1, 1, true), voice(2, clip, 90, 1, 1, false)});
  auto both = pull(m, 20);
  // Until the end both voices sound; then only the looping one, from the clip's start.
  EXPECT_FLOAT_EQ(both[9], 2 * kRampSlope * 99);
  EXPECT_NEAR(both[10], kRampSlope * 0, 1e-7);
  EXPECT_FLOAT_EQ(both[19], kRampSlope * 9);
  // The model still lists the finished one-shot for a frame: it must not start over.
  m.submit({voice(1, clip, 0, 1, 1, true), voice(2, clip, 95, 1, 1, false)});
  EXPECT_FLOAT_EQ(pull(m, 1)[0], kRampSlope * 10);
  EXPECT_EQ(m.active_voices(), 2u);
  m.submit({voice(1, clip, 0, 1, 1, true)});
  pull(m, 1);
  EXPECT_EQ(m.active_voices(), 1u);
  // A voice reported past its end, looping or not.
  VoiceMixer n = instant();
  n.submit({voice(3, clip, 250, 1, 1, true), voice(4, clip, 250)});
  EXPECT_NEAR(pull(n, 1)[0], kRampSlope * 50, 1e-6);
}

TEST(VoiceMixer, VoicesFadeInAndAVanishedOneFadesOutAndIsDropped) {
  VoiceMixer m;  // the default fade of a few milliseconds
  const auto fade = std::size_t(std::ceil(VoiceMixer::default_fade_seconds * kRate));
  m.submit({voice(1, level(0.5f))});
  auto in = pull(m, fade + 50);
  EXPECT_LT(in[0], 0.01f);
  EXPECT_TRUE(std::is_sorted(in.begin(), in.end()));
  EXPECT_FLOAT_EQ(in[fade + 10], 0.5f);

  m.submit({});
  auto out = pull(m, fade + 50);
  EXPECT_GT(out[0], 0.49f);
  EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend()));
  EXPECT_EQ(out[fade + 1], 0.f);
  EXPECT_EQ(out.back(), 0.f);
  EXPECT_EQ(m.active_voices(), 0u);
}

TEST(VoiceMixer, VolumeScalesAndChangesGlide) {
  for (float volume : {0.f, 0.25f, 0.5f, 1.f}) {
    VoiceMixer m = instant();
    m.submit({voice(1, level(0.4f), 0, volume)});
    EXPECT_FLOAT_EQ(pull(m, 4)[3], 0.4f * volume) << volume;
  }
  VoiceMixer m;
  auto clip = level(0.4f);
  m.submit({voice(1, clip, 0, 1)});
  pull(m, 1000);
  m.submit({voice(1, clip, 0, 0.25f)});
  auto out = pull(m, 1000);
  EXPECT_GT(out[0], 0.39f);  // no step down
  EXPECT_FLOAT_EQ(out.back(), 0.1f);
}

TEST(VoiceMixer, SumIsSoftClipped) {
  VoiceMixer m = instant();
  // Quiet sums pass unchanged.
  m.submit({voice(1, level(0.3f)), voice(2, level(0.2f))});
  EXPECT_FLOAT_EQ(pull(m, 1)[0], 0.5f);
  // Four loud voices bend towards full scale but never past it.
  m.submit({voice(3, level(0.9f)), voice(4, level(0.9f)), voice(5, level(-0.9f)), voice(6, level(0.9f)),
            voice(7, level(0.9f))});
  float loud = pull(m, 1)[0];
  EXPECT_GT(loud, 0.95f);
  EXPECT_LE(loud, 1.f);

  // The curve: identity to the knee, continuous, rising, odd, bounded, NaN is silence.
  float previous = -1;
  for (float x = -6; x <= 6; x += 0.01f) {
    float y = VoiceMixer::soft_clip(x);
    EXPECT_GE(y, previous) << x;
    EXPECT_LE(std::fabs(y), 1.f) << x;
    EXPECT_FLOAT_EQ(y, -VoiceMixer::soft_clip(-x)) << x;
    if (std::fabs(x) <= VoiceMixer::clip_knee) {
      EXPECT_FLOAT_EQ(y, x);
    }
    EXPECT_LT(y - previous, 0.0101f) << x;
    previous = y;
  }
  EXPECT_EQ(VoiceMixer::soft_clip(std::nanf("")), 0.f);
  EXPECT_EQ(VoiceMixer::soft_clip(INFINITY), 1.f);
}

TEST(VoiceMixer, EveryChannelGetsTheMixAndBadVoicesAreSilent) {
  VoiceMixer m = instant();
  m.submit({voice(1, ramp(), 100), voice(2, nullptr), voice(3, AudioSynth::clip("empty", {})),
            {4, level(0.1f), std::nan(""), NAN, NAN, false, false}});
  std::vector<float> out(3 * 4, -9.f);
  m.mix(out.data(), 4, 3);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(out[i * 3 + c], kRampSlope * float(100 + i)) << i << " " << c;
}

// Voices starting and stopping mid-wave, as taps do: the fades keep every sample step within what
// the sine waves themselves move, where a hard start or stop would jump by the amplitude.
TEST(VoiceMixer, StartsAndStopsMidWaveDoNotClick) {
  constexpr float kAmp = 0.3f, kHz = 440;
  auto sine = AudioSynth::clip("sine", AudioSynth::tone(AudioSynth::Wave::Sine, kHz, 1.0, kAmp));
  VoiceMixer m;
  const float pitches[] = {1, 1.5f, 2};
  std::vector<float> mix;
  constexpr std::size_t kFrame = 735;  // one frame at 60 per second
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<Voice> voices;
    for (int v = 0; v < 3; ++v) {
      // Each voice is on for a few frames at a time, starting a little way into the clip.
      bool on = (frame + v * 3) % 7 < 4;
      if (on) voices.push_back(voice(std::uint64_t(1 + v + 10 * ((frame + v * 3) / 7)), sine, 123 + 37 * v, 1, pitches[v]));
    }
    m.submit(std::move(voices));
    auto out = pull(m, kFrame);
    mix.insert(mix.end(), out.begin(), out.end());
  }
  float slope_bound = 0;
  for (float p : pitches) slope_bound += kAmp * 2 * std::numbers::pi_v<float> * kHz * p / float(kRate);
  float worst = 0;
  for (std::size_t i = 1; i < mix.size(); ++i) worst = std::max(worst, std::fabs(mix[i] - mix[i - 1]));
  EXPECT_LT(worst, slope_bound * 1.1f);
  EXPECT_GT(worst, slope_bound * 0.3f);  // the voices did sound
}

// A tune looping, then chimes over it rising a semitone each, as the game plays them. Set AQ_MIX_WAV
// to a file name to hear the result.
TEST(VoiceMixer, LoopingTuneRepeatsExactlyAndChimesStayUnderFullScale) {
  auto tune = AudioSynth::clip(
      "tune",
      AudioSynth::melody({{"C4", 1}, {"E4", 1}, {"G4", 1}, {"E4", 1}, {"F4", 1}, {"A4", 1}, {"G4", 2}}, 240,
                         AudioSynth::Wave::Triangle, {0.01f, 0.05f, 0.6f, 0.05f}, 0.35f),
      true);
  auto chime = AudioSynth::clip(
      "chime", AudioSynth::shaped(AudioSynth::tone(AudioSynth::Wave::Sine, 880, 0.25, 0.6f), {0.002f, 0.05f, 0.3f, 0.15f}));
  const std::size_t loop = tune->sample_count();
  constexpr std::size_t kFrame = 735;
  VoiceMixer m;
  std::vector<float> mix;
  std::optional<Voice> ringing;
  int step = 0;
  for (std::size_t f = 0; f * kFrame < 3 * loop; ++f) {
    // In the third pass a chime every 15 frames, heard for 10.
    if (f * kFrame >= 2 * loop && f % 15 == 0)
      ringing = Voice{std::uint64_t(100 + step), chime, 0, 1, std::pow(2.f, float(step++) / 12), false, true};
    std::vector<Voice> voices{{1, tune, 0, 0.8f, 1, true, false}};
    if (ringing && f % 15 < 10) voices.push_back(*ringing);
    m.submit(std::move(voices));
    auto out = pull(m, kFrame);
    mix.insert(mix.end(), out.begin(), out.end());
  }
  // Past the fade-in, the second pass of the tune is the first one again, sample for sample.
  for (std::size_t i = 1000; i < loop; i += 97) ASSERT_NEAR(mix[i + loop], mix[i], 1e-5) << i;
  auto peak = [&](std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, mix.size()); ++i) p = std::max(p, std::fabs(mix[i]));
    return p;
  };
  EXPECT_GT(peak(0, loop), 0.2f);
  EXPECT_GT(peak(2 * loop, 3 * loop), peak(0, loop));  // the chimes are heard
  EXPECT_LE(peak(0, mix.size()), 1.f);
  if (const char* path = std::getenv("AQ_MIX_WAV")) {
    EXPECT_TRUE(write_wav(path, mix, AudioClip::sample_rate));
  }
}

// The game thread hands over snapshots while the audio thread mixes: nothing is read after it is
// freed (the sanitizers would say so) and the output stays sound.
TEST(VoiceMixer, SnapshotsFromAnotherThread) {
  VoiceMixer m;
  auto clip = level(0.2f, 2000);
  std::atomic<bool> done{false};
  std::thread game([&] {
    for (std::uint64_t i = 0; i < 300; ++i) m.submit({voice(i % 5, clip, double(i)), voice(1000 + i, clip)});
    done = true;
  });
  std::vector<float> out(256);
  bool finite = true;
  while (!done) {
    m.mix(out.data(), out.size());
    for (float s : out) finite &= std::isfinite(s) && std::fabs(s) <= 1;
  }
  game.join();
  EXPECT_TRUE(finite);
}

}  // namespace
}  // namespace platform::sdl
