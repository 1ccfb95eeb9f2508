#include "content/sound_recipes.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_synth.hpp"

namespace content {
namespace {

using platform::AudioSynth;
using Wave = AudioSynth::Wave;

// One sound: a tone gliding from..to, optionally repeated as blips, with a layer of noise.
struct Recipe {
  Wave wave;
  float from_hz, to_hz;
  float seconds;
  int blips;     // 1 = one tone; more = short repeated tones rising a fifth each
  float noise;   // amplitude of a noise layer (splashes, explosions)
};

// In SoundType order. Clicks are short and bright, pickups rise, explosions are noise, alien
// arrivals are low sweeps.
constexpr Recipe kRecipes[kSoundTypeCount] = {
    {Wave::Saw, 300, 60, 0.45f, 1, 0.3f},        // AlienDead
    {Wave::Square, 220, 440, 0.60f, 3, 0.f},     // AlienWillOut
    {Wave::Saw, 90, 140, 0.50f, 1, 0.1f},        // PanziComeOut
    {Wave::Triangle, 523, 1046, 0.70f, 4, 0.f},  // AnimalFuHuaBg
    {Wave::Sine, 180, 90, 0.30f, 1, 0.25f},      // PenTi
    {Wave::Square, 160, 80, 0.15f, 1, 0.4f},     // QuanTouHit
    {Wave::Sine, 392, 784, 0.55f, 3, 0.f},       // Relife
    {Wave::Sine, 1200, 1150, 0.50f, 2, 0.f},     // Sonar
    {Wave::Triangle, 660, 880, 0.35f, 2, 0.f},   // AnimalFishMotherBirth
    {Wave::Sine, 300, 200, 0.20f, 1, 0.05f},     // ZhengzhubeiClose
    {Wave::Sine, 200, 300, 0.20f, 1, 0.05f},     // ZhengzhubeiOpen
    {Wave::Sine, 587, 880, 0.80f, 5, 0.f},       // BeautyFishSinging
    {Wave::Triangle, 700, 500, 0.12f, 1, 0.02f}, // ThrowShiWu
    {Wave::Square, 880, 880, 0.50f, 4, 0.f},     // Warning
    {Wave::Triangle, 784, 1568, 0.40f, 3, 0.f},  // BaoXiangCollected
    {Wave::Square, 988, 1318, 0.15f, 2, 0.f},    // JinBiCollected
    {Wave::Sine, 1046, 1396, 0.25f, 2, 0.f},     // ZhengZhuCollected
    {Wave::Triangle, 1318, 1760, 0.30f, 3, 0.f}, // ZhuanShiCollected
    {Wave::Square, 659, 988, 0.30f, 3, 0.f},     // BeKeBagCollected
    {Wave::Sine, 250, 70, 0.45f, 1, 0.35f},      // BigFishDropIntoWater
    {Wave::Sine, 500, 150, 0.25f, 1, 0.2f},      // SmallFishDropIntoWater
    {Wave::Saw, 140, 70, 0.90f, 4, 0.05f},       // BossLaugh
    {Wave::Square, 1500, 1200, 0.05f, 1, 0.f},   // BtnClick
    {Wave::Sine, 400, 900, 0.35f, 4, 0.05f},     // Bubbles
    {Wave::Triangle, 880, 1320, 0.25f, 2, 0.f},  // Buy
    {Wave::Saw, 100, 400, 0.40f, 1, 0.05f},      // DriveUp
    {Wave::Square, 200, 120, 0.18f, 1, 0.1f},    // BigEat
    {Wave::Square, 420, 300, 0.10f, 1, 0.05f},   // SmallEat
    {Wave::Saw, 200, 1200, 0.35f, 1, 0.2f},      // DaodanLaunch
    {Wave::Sine, 300, 1500, 0.30f, 1, 0.1f},     // EnergyBallFire
    {Wave::Saw, 120, 40, 0.50f, 1, 0.6f},        // Explode1
    {Wave::Square, 100, 35, 0.60f, 1, 0.6f},     // Explode2
    {Wave::Sine, 2000, 600, 0.20f, 1, 0.15f},    // Flash1
    {Wave::Sine, 2400, 500, 0.25f, 2, 0.15f},    // Flash2
    {Wave::Sine, 2800, 400, 0.30f, 3, 0.15f},    // Flash3
    {Wave::Triangle, 330, 660, 0.45f, 3, 0.f},   // GrowUp
    {Wave::Square, 600, 300, 0.08f, 1, 0.2f},    // Hit
    {Wave::Triangle, 900, 300, 0.30f, 2, 0.3f},  // JiDanBreak
    {Wave::Sine, 262, 1046, 0.80f, 4, 0.f},      // LevelRevive
    {Wave::Saw, 440, 110, 0.60f, 1, 0.f},        // SiWan
    {Wave::Square, 150, 300, 0.55f, 2, 0.05f},   // AlienBlueYellowOut
    {Wave::Saw, 60, 90, 0.70f, 2, 0.2f},         // AlienStoneManOut
    {Wave::Square, 110, 330, 0.55f, 3, 0.1f},    // AlienMissleCarOut
    {Wave::Saw, 80, 160, 0.75f, 3, 0.1f},        // AlienLongBonesOut
    {Wave::Triangle, 392, 98, 1.20f, 4, 0.f},    // GameOver
    {Wave::Saw, 90, 30, 0.70f, 1, 0.7f},         // Explode3
    {Wave::Square, 140, 30, 0.80f, 2, 0.7f},     // Explode4
    {Wave::Sine, 1200, 1600, 0.07f, 1, 0.f},     // BtnClickAfter
    {Wave::Triangle, 440, 660, 0.50f, 2, 0.f},   // DisplayRevivePanel
    {Wave::Sine, 784, 2093, 0.70f, 5, 0.f},      // ADVideoRewardSuccess
};

AudioSynth::Samples make_sound(const Recipe& r, int index) {
  AudioSynth::Envelope env{0.005f, 0.04f, 0.7f, 0.05f};
  AudioSynth::Samples out;
  const double blip = r.seconds / r.blips;
  for (int b = 0; b < r.blips; ++b) {
    const float step = 1 + 0.5f * float(b);  // each blip a fifth above the last
    auto tone = AudioSynth::shaped(AudioSynth::tone(r.wave, r.from_hz * step, r.to_hz * step, blip * 0.9, 0.5f), env);
    AudioSynth::mix_into(out, tone, blip * b);
  }
  if (r.noise > 0) {
    auto noise = AudioSynth::shaped(AudioSynth::noise(r.seconds, r.noise, std::uint64_t(index) + 11),
                                    {0.002f, 0.1f, 0.3f, 0.2f});
    AudioSynth::mix_into(out, noise);
  }
  return AudioSynth::normalized(std::move(out), 0.8f);
}

struct Tune {
  float bpm;
  Wave wave;
  std::vector<AudioSynth::Note> notes;
};

// In MusicType order; each a short phrase that returns to its start.
const Tune& tune(MusicType type) {
  static const std::vector<Tune> tunes = {
      {150, Wave::Saw, {{"A2", 1}, {"C3", 1}, {"A2", 1}, {"D#3", 1}, {"A2", 1}, {"C3", 1}, {"E3", 2}}},
      {90, Wave::Triangle, {{"C4", 2}, {"E4", 2}, {"G4", 2}, {"C5", 2}, {"G4", 2}, {"E4", 2}}},
      {110, Wave::Triangle, {{"C4", 1}, {"E4", 1}, {"G4", 1}, {"E4", 1}, {"F4", 1}, {"A4", 1}, {"G4", 2}}},
      {120, Wave::Sine, {{"D4", 1}, {"F4", 1}, {"A4", 1}, {"F4", 1}, {"G4", 1}, {"Bb4", 1}, {"A4", 2}}},
      {130, Wave::Square, {{"E4", 1}, {"G4", 1}, {"B4", 1}, {"G4", 1}, {"A4", 1}, {"C5", 1}, {"B4", 2}}},
      {140, Wave::Saw, {{"G3", 1}, {"Bb3", 1}, {"D4", 1}, {"Bb3", 1}, {"C4", 1}, {"Eb4", 1}, {"D4", 2}}},
      {100, Wave::Sine, {{"G4", 1}, {"E4", 1}, {"C4", 1}, {"E4", 1}, {"F4", 1}, {"D4", 1}, {"G4", 2}}},
      {160, Wave::Square, {{"C5", 1}, {"D5", 1}, {"E5", 1}, {"G5", 1}, {"E5", 1}, {"D5", 1}, {"C5", 2}}},
  };
  int i = static_cast<int>(type);
  return tunes[i >= 0 && i < kMusicTypeCount ? std::size_t(i) : 0];
}

}  // namespace

// Clips are made once per run and shared: they are read-only. Their samples, the slow part, are
// made when each is first played, so loading the catalogue does not wait for every sound.
platform::AudioClipPtr SoundRecipes::sound(SoundType type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kSoundTypeCount) return nullptr;
  static std::array<platform::AudioClipPtr, kSoundTypeCount> made;
  auto& clip = made[std::size_t(i)];
  if (!clip)
    clip = AudioSynth::clip_on_first_use(std::string(SoundTypeName(type)), [i] { return make_sound(kRecipes[i], i); });
  return clip;
}

platform::AudioClipPtr SoundRecipes::music(MusicType type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kMusicTypeCount) return nullptr;
  static std::array<platform::AudioClipPtr, kMusicTypeCount> made;
  auto& clip = made[std::size_t(i)];
  if (!clip) {
    const Tune& t = tune(type);
    clip = AudioSynth::clip_on_first_use(
        std::string(MusicTypeName(type)),
        [&t] { return AudioSynth::melody(t.notes, t.bpm, t.wave, {0.02f, 0.1f, 0.6f, 0.1f}, 0.3f); }, true);
  }
  return clip;
}

}  // namespace content

namespace content {

// A fish's tune: a walk over a pentatonic scale drawn from the tune's own number (never from
// the game's random source), ending on its key note, about five seconds long.
platform::AudioClipPtr SoundRecipes::melody(int index) {
  if (index < 0 || index >= kMelodyCount) return nullptr;
  static std::array<platform::AudioClipPtr, kMelodyCount> made;
  auto& clip = made[std::size_t(index)];
  if (clip) return clip;
  static const char* const keys[] = {"C", "D", "E", "F", "G", "A"};
  static const int steps[] = {0, 2, 4, 7, 9, 12, 14, 16};
  static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  const int key = (index * 7) % 6;
  const int keyRoot = std::string("C D EF G A B").find(keys[key][0]);
  std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(index + 1);
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 16;
  };
  std::vector<AudioSynth::Note> notes;
  int at = static_cast<int>(next() % 5);
  float beats = 0;
  while (beats < 11) {
    at = std::clamp(at + static_cast<int>(next() % 5) - 2, 0, 7);
    const int semitone = keyRoot + steps[at];
    const float len = next() % 4 == 0 ? 1.f : 0.5f;
    notes.push_back({std::string(names[semitone % 12]) + std::to_string(5 + semitone / 12), len});
    beats += len;
  }
  notes.push_back({std::string(names[keyRoot % 12]) + "5", 1});
  const Wave waves[] = {Wave::Sine, Wave::Triangle, Wave::Square};
  auto samples = AudioSynth::melody(notes, 140, waves[index % 3], {0.01f, 0.08f, 0.5f, 0.12f}, 0.3f);
  clip = AudioSynth::clip("FishMelody" + std::to_string(index + 1), std::move(samples));
  return clip;
}

}  // namespace content
