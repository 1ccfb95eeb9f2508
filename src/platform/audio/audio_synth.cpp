/*
 * Builds mono-style sample buffers by arithmetic and wraps them in clips. Lengths in seconds
 * become sample counts in samples_for, and the generators tone, noise and silence fill buffers
 * that shaped, mix_into, concat and scaled then rework. The melody function chains these for each
 * note: note_hz finds the pitch, tone draws the wave and shaped fades it. No state is kept between
 * calls, so the same arguments give the same samples.
 */
#include "platform/audio/audio_synth.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/math.hpp"

namespace platform {
namespace {
constexpr double kRate = AudioClip::sample_rate;
constexpr double kTwoPi = 6.283185307179586;

// Rounds to the nearest sample. The negated test also sends not a number to 0, and infinity ends
// at the cap.
std::size_t samples_for(double seconds) {
  if (!(seconds > 0)) return 0;
  // An hour is far beyond any sound of the game; the cap keeps bad input from eating memory.
  return static_cast<std::size_t>(std::min(seconds, 3600.0) * kRate + 0.5);
}

// Expects phase in [0, 1), counted in cycles; tone() wraps it before each call.
float wave_at(AudioSynth::Wave wave, double phase) {
  switch (wave) {
    case AudioSynth::Wave::Sine: return float(std::sin(kTwoPi * phase));
    case AudioSynth::Wave::Square: return phase < 0.5 ? 1.f : -1.f;
    case AudioSynth::Wave::Triangle:
      // Starts at 0 rising, like the sine, so tones begin without a jump.
      if (phase < 0.25) return float(4 * phase);
      if (phase < 0.75) return float(2 - 4 * phase);
      return float(4 * phase - 4);
    case AudioSynth::Wave::Saw: {
      // The half-cycle shift makes the saw start at 0 too: phase 0 gives 0, 0.25 gives 0.5, and at
      // 0.5 it drops to -1.
      double p = phase + 0.5;
      return float(2 * (p - std::floor(p)) - 1);
    }
  }
  return 0;
}

// Frequencies above half the sample rate cannot be represented, so they are held there; negative
// or non-finite ones become 0.
float sane_hz(float hz) {
  if (!std::isfinite(hz) || hz < 0) return 0;
  return std::min(hz, float(kRate / 2));
}
}  // namespace

AudioSynth::Samples AudioSynth::silence(double seconds) { return Samples(samples_for(seconds), 0.f); }

AudioSynth::Samples AudioSynth::tone(Wave wave, float start_hz, float end_hz, double seconds, float amplitude) {
  Samples out(samples_for(seconds), 0.f);
  double f0 = sane_hz(start_hz), f1 = sane_hz(end_hz);
  bool glide_in_pitch = f0 > 0 && f1 > 0;
  // A steady tone (every note of a tune) needs no glide worked out per sample.
  const bool steady = f0 == f1;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Runs from 0 at the first sample to 1 at the last; a single sample would divide by zero, so
    // it gets 0.
    double t = out.size() > 1 ? double(i) / double(out.size() - 1) : 0;
    // Equal ratios per step make the glide even in pitch: 440 to 880 passes about 622 halfway, not
    // 660. With 0 at either end no ratio exists, so the glide is linear in hertz.
    double f = steady ? f0 : glide_in_pitch ? f0 * std::pow(f1 / f0, t) : f0 + (f1 - f0) * t;
    out[i] = amplitude * wave_at(wave, phase);
    // Phase is accumulated instead of computed from time, so the wave stays continuous while the
    // frequency changes.
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  return out;
}

AudioSynth::Samples AudioSynth::noise(double seconds, float amplitude, std::uint64_t seed) {
  Samples out(samples_for(seconds), 0.f);
  std::uint64_t state = seed;
  for (float& s : out) {
    // The state steps before it is used, so seed 0 works as well. Unsigned arithmetic wraps by
    // definition, which keeps the sequence the same everywhere.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    s = amplitude * float(double(z >> 11) / 4503599627370496.0 - 1.0);  // [-1, 1)
  }
  return out;
}

namespace {
// The envelope's stages in samples for a sound count samples long, worked out once per sound.
struct EnvelopeStages {
  // Attack, decay and release in samples, and n, the index of the last sample.
  double a, d, r, n, sustain;
  // Needs count of at least 1, since count - 1 is unsigned; both callers rule out 0 first.
  EnvelopeStages(const AudioSynth::Envelope& env, std::size_t count) {
    a = std::max(0.f, env.attack) * kRate, d = std::max(0.f, env.decay) * kRate, r = std::max(0.f, env.release) * kRate;
    double total = a + d + r;
    n = double(count - 1);
    if (total > n && total > 0) {
      // With stages of 300 samples in all and n = 150, k is 0.5 and each stage is halved.
      double k = n / total;
      a *= k, d *= k, r *= k;
    }
    sustain = mathf::clamp01(env.sustain);
  }
  // A stage of zero length never passes its comparison, so neither division meets a zero. With a =
  // 100, d = 100 and sustain 0.8, index 150 gives 1 - 0.2 * 50 / 100 = 0.9.
  float gain(std::size_t index) const {
    double i = double(index);
    double level;
    if (i < a)
      level = i / a;
    else if (i < a + d)
      level = 1 - (1 - sustain) * (i - a) / d;
    else
      level = sustain;
    double release_start = n - r;
    // Release scales whatever level the earlier stages gave, reaching 0 exactly at the last
    // sample.
    if (r > 0 && i > release_start) level *= std::max(0.0, (n - i) / r);
    return float(level);
  }
};
}  // namespace

// Works the stages out again on every call; shaped() does it once for a whole buffer.
float AudioSynth::envelope_gain(const Envelope& env, std::size_t index, std::size_t count) {
  if (count == 0 || index >= count) return 0;
  return EnvelopeStages(env, count).gain(index);
}

AudioSynth::Samples AudioSynth::shaped(Samples samples, const Envelope& envelope) {
  if (samples.empty()) return samples;
  const EnvelopeStages stages(envelope, samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= stages.gain(i);
  return samples;
}

AudioSynth::Samples AudioSynth::mix(const std::vector<Samples>& layers) {
  Samples out;
  for (const Samples& layer : layers) mix_into(out, layer);
  return out;
}

void AudioSynth::mix_into(Samples& base, const Samples& layer, double at_seconds, float gain) {
  // A negative start counts as 0. Sums are not limited, so loud layers can pass 1.
  std::size_t offset = samples_for(at_seconds);
  if (base.size() < offset + layer.size()) base.resize(offset + layer.size(), 0.f);
  for (std::size_t i = 0; i < layer.size(); ++i) base[offset + i] += gain * layer[i];
}

AudioSynth::Samples AudioSynth::concat(const std::vector<Samples>& parts) {
  Samples out;
  for (const Samples& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

AudioSynth::Samples AudioSynth::scaled(Samples samples, float gain) {
  for (float& s : samples) s *= gain;
  return samples;
}

AudioSynth::Samples AudioSynth::normalized(Samples samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale from and would divide by zero. Otherwise a loudest sample of 0.3
  // with peak 0.9 gives a gain of 3.
  if (loudest <= 0) return samples;
  return scaled(std::move(samples), peak / loudest);
}

std::optional<float> AudioSynth::note_hz(std::string_view name) {
  if (name == "R" || name == "r" || name == "-") return 0.f;
  if (name.size() < 2) return std::nullopt;
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  // Only the second character can be an accidental, so in "Bb5" the first B is the letter and the
  // b lowers it.
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  bool negative = i < name.size() && name[i] == '-';
  if (negative) ++i;
  // Exactly one digit must remain and end the name: "C" and "C10" are refused. The length test
  // comes first, so name[i] is not read past the end.
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
  int octave = (name[i] - '0') * (negative ? -1 : 1);
  // Semitones from A4. C4 gives 0 + 0 - 9 = -9, about 261.6 Hz; Cb4 gives -10, the same as B3.
  int from_a4 = (octave - 4) * 12 + semitone - 9;
  return float(440.0 * std::pow(2.0, from_a4 / 12.0));
}

AudioSynth::Samples AudioSynth::melody(const std::vector<Note>& notes, float beats_per_minute, Wave wave,
                                       const Envelope& envelope, float amplitude) {
  if (!(beats_per_minute > 0) || !std::isfinite(beats_per_minute)) {
    Log::warn("melody: tempo must be positive, using 120 beats per minute");
    beats_per_minute = 120;
  }
  double beat = 60.0 / beats_per_minute;
  Samples out;
  for (const Note& n : notes) {
    double seconds = std::max(0.f, n.beats) * beat;
    std::optional<float> hz = note_hz(n.name);
    if (!hz) Log::warn("melody: cannot read the note \"" + n.name + "\", playing a rest");
    // Rests bypass tone(): at 0 Hz the phase stays at 0, where a square wave would hold a constant
    // level instead of silence.
    if (!hz || *hz == 0) {
      Samples rest = silence(seconds);
      out.insert(out.end(), rest.begin(), rest.end());
      continue;
    }
    // Phase and envelope start afresh for each note.
    Samples note = shaped(tone(wave, *hz, seconds, amplitude), envelope);
    out.insert(out.end(), note.begin(), note.end());
  }
  return out;
}

AudioClipPtr AudioSynth::clip(std::string name, Samples samples, bool loop_friendly) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), loop_friendly);
}

// The recipe runs later, so whatever it captures must still be valid then.
AudioClipPtr AudioSynth::clip_on_first_use(std::string name, AudioClip::Recipe recipe, bool loop_friendly) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(recipe), loop_friendly);
}

}  // namespace platform
