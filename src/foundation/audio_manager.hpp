#pragma once
// The game's audio service: one looping source per tune, kept for the whole run, and a short-lived
// object per one-shot sound. The player's music and sound switches are read at every call.
#include <map>
#include <vector>

#include "foundation/sound_type.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/object.hpp"

namespace platform {
class AudioSource;
class Engine;
class GameObject;
}

class AudioManager {
 public:
  static inline bool isInitalized = false;
  static inline std::map<MusicType, platform::Ref<platform::AudioSource>> musicDict;
  // Click sounds kept through scene loads until the next sound starts.
  static inline std::vector<platform::Ref<platform::GameObject>> dontDestroyOnLoadSoundList;

  // Makes the music sources once; again only when the engine they lived in is gone.
  static void Initialize();
  static void PlayMusic(MusicType type);
  static void PauseMusic(MusicType type);
  static void StopMusic(MusicType type);
  static void PlaySound(SoundType type, float pitch);
  static platform::AudioClipPtr GetSoundClip(SoundType type);
  static platform::AudioClipPtr GetMusciClip(MusicType type);

  static constexpr float kMusicVolume = 0.85f;
  // Heard while every other sound is held by the global pause.
  static bool IgnoresGlobalPause(SoundType type);

 private:
  static inline platform::Engine* engine_ = nullptr;
  static platform::AudioSource* music_source(MusicType type);
  static bool MusicSourcesAlive();
};
