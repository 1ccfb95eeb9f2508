#pragma once
// Plays clips on an object: one main clip (looping or not) and any number of overlapping one-shots.
// The source only keeps positions; the AudioSystem advances them each frame and hands the backend
// the sounding voices.
//
// Rules, as mainstream engines have them:
// - play() restarts a playing source from 0, resumes a paused one, and starts a stopped one from
//   time() (0 after stop() or a natural end).
// - Positions advance with unscaled time times pitch, so a zero time scale does not stop sound.
//   A voice started during a frame begins advancing on the next frame's audio update.
// - A paused source, or one held by the listener's global pause, is not playing.
// - Deactivating the object stops it; play_on_awake plays again when it is reactivated.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/component.hpp"

namespace platform {

class AudioSource : public Component {
 public:
  // The pitch is a playback speed. Mainstream engines clamp to [-3, 3], but the game raises a
  // chime by 0.5 per step up to 11 and beyond, so we accept [0.01, 16] and clamp outside it;
  // no backwards playback.
  static constexpr float min_pitch = 0.01f;
  static constexpr float max_pitch = 16.f;

  bool loop = false;
  bool mute = false;  // still advances, heard at volume 0
  bool ignore_listener_pause = false;
  // Off by default: every source of the game is started by code.
  bool play_on_awake = false;

  const AudioClipPtr& clip() const { return clip_; }
  // A different clip stops the source and rewinds it; the same clip changes nothing.
  void set_clip(AudioClipPtr clip);
  float volume() const { return volume_; }
  void set_volume(float volume);  // clamped to [0, 1]; not a number reads as 0
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);  // clamped to [min_pitch, max_pitch]; not a number reads as 1

  // Without a clip play() does nothing and the source stays silent.
  void play();
  // An extra voice of the clip at volume * volume_scale (clamped to [0, 1]); it never loops and
  // does not touch the main clip or its position.
  void play_one_shot(AudioClipPtr clip, float volume_scale = 1);
  void pause();
  void unpause();
  // Ends the main clip and every one-shot, rewinding to 0.
  void stop();

  bool is_playing() const;
  bool is_paused() const { return paused_; }
  // Playback position of the main clip in seconds.
  double time() const { return position_; }
  void set_time(double seconds);  // clamped into the clip
  int one_shot_count() const { return int(one_shots_.size()); }

  void describe(DumpFields& out) const override;

 protected:
  void on_object_activated() override;
  void on_object_deactivated() override;
  void on_component_destroyed() override;
  void on_attached() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double position = 0;
    float volume_scale = 1;
    bool fresh = true;
  };
  void log(AudioSystem::EventKind kind, const AudioClipPtr& clip, float volume, std::uint64_t voice) const;
  bool held_by_listener() const;
  bool sounding() const { return main_playing_ || !one_shots_.empty(); }
  // Called by the system once a frame.
  void advance(double unscaled_dt);

  AudioSystem* system_ = nullptr;  // the engine's; it outlives every object
  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool main_playing_ = false;
  bool main_fresh_ = false;
  bool paused_ = false;
  double position_ = 0;
  std::uint64_t main_voice_ = 0;
  std::vector<OneShot> one_shots_;
};

}  // namespace platform
