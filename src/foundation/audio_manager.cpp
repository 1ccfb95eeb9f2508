/*
 * Plays tunes on long-lived sources and one-shot sounds on objects made for each call. The tune
 * sources sit in a static map tied to the engine that was current in Initialize, and play, pause
 * and stop all fetch them through music_source, so until Initialize has run they quietly do
 * nothing. Clips are looked up by type in the asset manager's lists.
 */
#include "foundation/audio_manager.hpp"

#include <string>

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/sound_lifetime.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

bool AudioManager::IgnoresGlobalPause(SoundType type) {
  return type == SoundType::BtnClick || type == SoundType::GameOver || type == SoundType::BtnClickAfter;
}

void AudioManager::Initialize() {
  auto* engine = platform::Engine::current_or_null();
  if (!engine) return;
  // Once per run in the game. A new engine needs its own sources, even one made where the last
  // one was: sources that went with their engine read as none.
  if (isInitalized && engine_ == engine && MusicSourcesAlive()) return;
  isInitalized = true;
  engine_ = engine;
  musicDict.clear();
  dontDestroyOnLoadSoundList.clear();
  for (const Music& entry : AssetManager::GetAssetManager().musics) {
    platform::GameObject& go = engine->create_object("Music");
    auto& source = go.add_component<platform::AudioSource>();
    source.set_clip(entry.clip);
    source.loop = true;
    source.set_volume(kMusicVolume);
    // Without this a scene load would take the source away, and MusicSourcesAlive would then make
    // the next Initialize rebuild the whole map.
    engine->dont_destroy_on_load(go);
    musicDict[entry.type] = &source;  // a later entry of the same type takes the place
  }
}

bool AudioManager::MusicSourcesAlive() {
  // An empty map counts as not alive, so Initialize tries again on a later call.
  if (musicDict.empty()) return false;
  for (const auto& [type, source] : musicDict)
    if (!source) return false;
  return true;
}

platform::AudioSource* AudioManager::music_source(MusicType type) {
  // Sources made for another engine are not handed out; callers get null until Initialize has run
  // for the current one.
  if (platform::Engine::current_or_null() != engine_) return nullptr;
  auto it = musicDict.find(type);
  return it == musicDict.end() ? nullptr : it->second.get();
}

void AudioManager::PlayMusic(MusicType type) {
  if (!DataManager::ObtainMusicConfigData()) return;
  platform::AudioSource* source = music_source(type);
  // A tune already playing is left alone, so repeated calls do not restart it.
  if (!source || source->is_playing()) return;
  source->set_clip(GetMusciClip(type));
  source->play();
}

void AudioManager::PauseMusic(MusicType type) {
  if (auto* source = music_source(type)) source->pause();
}

void AudioManager::StopMusic(MusicType type) {
  if (auto* source = music_source(type)) source->stop();
}

void AudioManager::PlaySound(SoundType type, float pitch) {
  auto* engine = platform::Engine::current_or_null();
  // Runs before the sound switch is read, so even a muted call cuts off the click still being
  // kept.
  for (auto& kept : dontDestroyOnLoadSoundList)
    if (auto* go = kept.get(); go && engine) engine->destroy(go);
  dontDestroyOnLoadSoundList.clear();
  if (!engine || !DataManager::ObtainSoundConfigData()) return;

  platform::AudioClipPtr clip = GetSoundClip(type);
  platform::GameObject& go = engine->create_object("Sound");
  auto& source = go.add_component<platform::AudioSource>();
  source.set_pitch(pitch);
  source.set_volume(1);
  source.set_clip(clip);
  source.ignore_listener_pause = IgnoresGlobalPause(type);
  source.play();
  // The lifetime is the clip's length plus 0.1: a clip of 0.5 gives 0.6, and a missing clip gives
  // 0.1.
  go.add_component<SoundLifetime>(static_cast<float>((clip ? clip->length() : 0.0) + 0.1));
  if (type == SoundType::BtnClick || type == SoundType::BtnClickAfter) {
    engine->dont_destroy_on_load(go);
    dontDestroyOnLoadSoundList.emplace_back(&go);
  }
}

platform::AudioClipPtr AudioManager::GetSoundClip(SoundType type) {
  for (const Sound& s : AssetManager::GetAssetManager().sounds)
    if (s.type == type) return s.clip;
  platform::Log::error("Can not find the sound:" + std::string(SoundTypeName(type)));
  return nullptr;
}

platform::AudioClipPtr AudioManager::GetMusciClip(MusicType type) {
  for (const Music& m : AssetManager::GetAssetManager().musics)
    if (m.type == type) return m.clip;
  platform::Log::error("Can not find the music:" + std::string(MusicTypeName(type)));
  return nullptr;
}
