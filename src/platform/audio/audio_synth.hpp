#pragma once
// Sounds made in code: tones with glides, noise, envelopes, mixing and simple melodies. Every
// function is deterministic, so a clip is the same on every run and every machine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace platform {

class AudioSynth {
 public:
  using Samples = std::vector<float>;
  enum class Wave { Sine, Square, Triangle, Saw };
  // Attack, decay and release in seconds, sustain as a level 0..1. When the three times do not fit
  // the sound they shrink in proportion, so a short blip still starts and ends at silence.
  struct Envelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;
  };
  // A note by name ("C4", "F#3", "Bb5"; "R" or "-" is a rest) and its length in beats.
  struct Note {
    std::string name;
    float beats = 1;
  };

  static Samples silence(double seconds);
  // The frequency glides from start_hz to end_hz over the tone (evenly in pitch, not in hertz).
  static Samples tone(Wave wave, float start_hz, float end_hz, double seconds, float amplitude = 0.5f);
  static Samples tone(Wave wave, float hz, double seconds, float amplitude = 0.5f) {
    return tone(wave, hz, hz, seconds, amplitude);
  }
  // White noise from its own seeded generator: the game's Random is never drawn from.
  static Samples noise(double seconds, float amplitude = 0.5f, std::uint64_t seed = 1);
  static Samples shaped(Samples samples, const Envelope& envelope);
  // The gain of the envelope at sample index of a sound count samples long.
  static float envelope_gain(const Envelope& envelope, std::size_t index, std::size_t count);

  // Layers summed sample by sample; the result is as long as the longest layer.
  static Samples mix(const std::vector<Samples>& layers);
  // Adds layer into base starting at_seconds in, growing base as needed.
  static void mix_into(Samples& base, const Samples& layer, double at_seconds = 0, float gain = 1);
  static Samples concat(const std::vector<Samples>& parts);
  static Samples scaled(Samples samples, float gain);
  // Scales so the loudest sample has the given peak; silence stays silence.
  static Samples normalized(Samples samples, float peak = 0.9f);

  // Frequency of a note name (A4 = 440 Hz); 0 for a rest; none when the name cannot be read.
  static std::optional<float> note_hz(std::string_view name);
  // Notes one after another at the tempo, each shaped by the envelope. A name that cannot be
  // read is played as a rest (with a log line), so a typo in a tune never stops the game.
  static Samples melody(const std::vector<Note>& notes, float beats_per_minute, Wave wave,
                        const Envelope& envelope, float amplitude = 0.4f);

  static AudioClipPtr clip(std::string name, Samples samples, bool loop_friendly = false);
  // A clip whose samples the recipe makes when it is first played (or read).
  static AudioClipPtr clip_on_first_use(std::string name, AudioClip::Recipe recipe, bool loop_friendly = false);
};

}  // namespace platform
