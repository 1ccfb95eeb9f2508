/*
 * Checks generated sounds by measuring their sample vectors: length, zero crossings, peaks and
 * exact values at chosen indexes. Expected sizes follow from 44100 samples a second, so half a
 * second is 22050. Tones, noise and melodies are plain float vectors that can be shaped, mixed or
 * joined, and are wrapped in a clip at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_synth.hpp"
#include "platform/core/log.hpp"

using platform::AudioClip;
using platform::AudioSynth;
using Wave = AudioSynth::Wave;

namespace {
// Counts sign changes between neighbours within [from, to). Zero counts as positive, so silence
// has no crossings. The loop starts at from + 1 because it looks back one sample, and to must not
// exceed the size.
int zero_crossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}
}  // namespace

TEST(AudioClip, LengthComesFromTheSampleCountAndSamplesAreClipped) {
  AudioClip clip("half", std::vector<float>(22050, 0.f));
  EXPECT_DOUBLE_EQ(clip.length(), 0.5);
  EXPECT_DOUBLE_EQ(AudioClip().length(), 0.0);

  AudioClip loud("loud", {2.f, -3.f, NAN, 0.25f});
  EXPECT_EQ(loud.samples(), (std::vector<float>{1.f, -1.f, 0.f, 0.25f}));
  // Index 3 is the last sample. Times past the end or before the start read as silence instead of
  // going out of range.
  EXPECT_EQ(loud.sample_at(3.0 / AudioClip::sample_rate), 0.25f);
  EXPECT_EQ(loud.sample_at(1.0), 0.f);
  EXPECT_EQ(loud.sample_at(-1.0), 0.f);
}

TEST(AudioSynth, ToneHasItsLengthAndFrequencyForEveryWave) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    auto s = AudioSynth::tone(w, 441, 1.0, 0.5f);
    ASSERT_EQ(s.size(), 44100u) << int(w);
    // 441 Hz crosses zero about twice a period.
    EXPECT_NEAR(zero_crossings(s, 0, s.size()), 882, 3) << int(w);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // The tolerance allows for waves whose highest point falls between two samples.
    EXPECT_NEAR(peak, 0.5f, 0.01f) << int(w);
  }
}

TEST(AudioSynth, GlideEndsNearItsTargetFrequency) {
  auto s = AudioSynth::tone(Wave::Sine, 200, 800, 1.0);
  std::size_t tenth = s.size() / 10;
  int first = zero_crossings(s, 0, tenth), last = zero_crossings(s, s.size() - tenth, s.size());
  // Over a tenth of a second: about 2 * 0.1 * f crossings near each end.
  EXPECT_NEAR(first, 2 * 0.1 * 215, 8);
  // The frequency keeps moving inside each window, so the expected values lie a little inside 200
  // and 800: about 43 crossings in the first tenth and 149 in the last. A tone stuck at 200 Hz
  // would give about 40 in both and fail here.
  EXPECT_NEAR(last, 2 * 0.1 * 745, 12);
}

TEST(AudioSynth, IsDeterministic) {
  EXPECT_EQ(AudioSynth::noise(0.2, 0.5f, 7), AudioSynth::noise(0.2, 0.5f, 7));
  // A different seed must give different noise, or the equality above would prove little.
  EXPECT_NE(AudioSynth::noise(0.2, 0.5f, 7), AudioSynth::noise(0.2, 0.5f, 8));
  std::vector<AudioSynth::Note> tune{{"C4", 1}, {"E4", 0.5f}, {"R", 0.5f}, {"G4", 2}};
  EXPECT_EQ(AudioSynth::melody(tune, 120, Wave::Triangle, {}), AudioSynth::melody(tune, 120, Wave::Triangle, {}));
  for (float v : AudioSynth::noise(0.2, 0.5f, 7)) ASSERT_LE(std::fabs(v), 0.5f);
}

TEST(AudioSynth, EnvelopeRisesHoldsAndFallsToSilence) {
  AudioSynth::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
  const std::size_t n = 44100;  // one second
  auto gain = [&](double seconds) { return AudioSynth::envelope_gain(env, std::size_t(seconds * 44100), n); };
  EXPECT_FLOAT_EQ(gain(0), 0.f);
  EXPECT_NEAR(gain(0.05), 0.5f, 0.01f);   // half way up the attack
  EXPECT_NEAR(gain(0.1), 1.f, 0.01f);     // the peak
  EXPECT_NEAR(gain(0.15), 0.75f, 0.01f);  // half way down the decay
  EXPECT_NEAR(gain(0.5), 0.5f, 1e-6f);    // sustain
  // The release takes the last 0.2 s, from 0.8 to 1.0, and falls from the sustain level: half of
  // 0.5 is 0.25.
  EXPECT_NEAR(gain(0.9), 0.25f, 0.01f);   // half way through the release
  EXPECT_FLOAT_EQ(AudioSynth::envelope_gain(env, n - 1, n), 0.f);

  // Too short for its times: the stages shrink, the sound still starts and ends at silence.
  auto blip = AudioSynth::shaped(AudioSynth::tone(Wave::Square, 1000, 0.05, 1.f), env);
  EXPECT_FLOAT_EQ(blip.front(), 0.f);
  EXPECT_FLOAT_EQ(blip.back(), 0.f);
  for (float v : blip) ASSERT_LE(std::fabs(v), 1.f);
}

TEST(AudioSynth, MixAndConcatLineSoundsUp) {
  std::vector<float> a(100, 0.25f), b(50, 0.5f);
  auto both = AudioSynth::mix({a, b});
  ASSERT_EQ(both.size(), 100u);
  EXPECT_FLOAT_EQ(both[0], 0.75f);
  // Past the end of the shorter sound the longer one goes on alone, at its own level.
  EXPECT_FLOAT_EQ(both[60], 0.25f);

  std::vector<float> base;
  // The offset is in seconds and must land on sample 100. The empty base grows to 100 + 50
  // samples, with silence before the added sound, and the gain doubles 0.5 to 1.
  AudioSynth::mix_into(base, b, 100.0 / 44100, 2.f);
  ASSERT_EQ(base.size(), 150u);
  EXPECT_FLOAT_EQ(base[99], 0.f);
  EXPECT_FLOAT_EQ(base[100], 1.f);

  EXPECT_EQ(AudioSynth::concat({a, b}).size(), 150u);
  // The largest magnitude, 0.4, is brought to 0.8, so each sample is doubled and keeps its sign.
  auto loudest = AudioSynth::normalized({0.1f, -0.4f, 0.2f}, 0.8f);
  EXPECT_FLOAT_EQ(loudest[1], -0.8f);
  EXPECT_FLOAT_EQ(loudest[0], 0.2f);
  // Silence has a peak of zero, so it must come back unchanged rather than be divided by it.
  EXPECT_EQ(AudioSynth::normalized({0.f, 0.f}), (std::vector<float>{0.f, 0.f}));
}

TEST(AudioSynth, NoteNames) {
  struct Case {
    const char* name;
    float hz;
  };
  // Rests return a value of 0 Hz, which keeps them apart from unreadable names, which return no
  // value.
  for (Case c : {Case{"A4", 440.f}, Case{"A3", 220.f}, Case{"C4", 261.626f}, Case{"C#4", 277.183f},
                 Case{"Db4", 277.183f}, Case{"B3", 246.942f}, Case{"c5", 523.251f}, Case{"R", 0.f}, Case{"-", 0.f}}) {
    auto hz = AudioSynth::note_hz(c.name);
    ASSERT_TRUE(hz) << c.name;
    EXPECT_NEAR(*hz, c.hz, 0.01f) << c.name;
  }
  for (const char* bad : {"", "H4", "A", "A44", "C#", "4A", "Ax4"}) EXPECT_FALSE(AudioSynth::note_hz(bad)) << bad;
}

TEST(AudioSynth, MelodyTimesNotesByTempoAndRestsOnBadNames) {
  std::vector<std::string> lines;
  platform::Log::set_sink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  auto tune = AudioSynth::melody({{"C4", 1}, {"Q9", 1}, {"G4", 2}}, 120, Wave::Sine, {});
  // The sink writes to a local vector, so it is cleared before an ASSERT below can leave the test
  // early.
  platform::Log::set_sink({});
  // At 120 beats a minute a beat is 22050 samples, and 1 + 1 + 2 beats make 88200. The bad note
  // still takes its full beat, so later notes keep their place.
  ASSERT_EQ(tune.size(), 88200u);  // four beats of half a second
  // The unreadable note is silence, and said so.
  for (std::size_t i = 22050; i < 44100; ++i) ASSERT_EQ(tune[i], 0.f) << i;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Q9"), std::string::npos);
  // Each note is enveloped, so the joins are silent and a looped tune does not click.
  EXPECT_FLOAT_EQ(tune.front(), 0.f);
  EXPECT_FLOAT_EQ(tune[22049], 0.f);
  EXPECT_FLOAT_EQ(tune.back(), 0.f);

  auto clip = AudioSynth::clip("tune", tune, true);
  EXPECT_EQ(clip->name(), "tune");
  EXPECT_TRUE(clip->loop_friendly());
  EXPECT_DOUBLE_EQ(clip->length(), 2.0);
}
