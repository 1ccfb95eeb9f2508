/*
 * Tracks the playback of one main clip and any number of overlapping one-shots, and records each
 * change as an event in the audio system. The play calls only set up state; advance then moves the
 * positions by frame time and retires what has ended. Pausing the source or the listener freezes
 * both kinds in place. Without an audio system nothing is recorded and voice ids are 0.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {
using Kind = AudioSystem::EventKind;
}

void AudioSource::on_attached() {
  system_ = game_object().engine().system<AudioSystem>();
  if (system_) system_->add_source(*this);
}

void AudioSource::log(Kind kind, const AudioClipPtr& clip, float volume, std::uint64_t voice) const {
  if (!system_) return;
  AudioSystem::Event e;
  e.kind = kind;
  e.object = game_object().path();
  e.clip = clip ? clip->name() : std::string();
  e.time = game_object().engine().time().unscaled_time;
  e.volume = volume;
  e.pitch = pitch_;
  e.voice = voice;
  system_->record(std::move(e));
}

bool AudioSource::held_by_listener() const {
  return !ignore_listener_pause && system_ && system_->listener_paused();
}

void AudioSource::set_clip(AudioClipPtr clip) {
  // Setting the same clip again leaves its playback undisturbed.
  if (clip == clip_) return;
  if (main_playing_) log(Kind::Stop, clip_, volume_, main_voice_);
  main_playing_ = false;
  position_ = 0;
  // The pause flag is shared with the one-shots, so it is kept while any of them is still held by
  // it.
  if (one_shots_.empty()) paused_ = false;
  clip_ = std::move(clip);
}

// NaN is caught first because clamp would return it unchanged.
void AudioSource::set_volume(float volume) { volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f); }

void AudioSource::set_pitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, min_pitch, max_pitch) : 1.f;
}

void AudioSource::play() {
  if (!game_object().active_in_hierarchy()) {
    Log::warn("cannot play the audio source of the inactive object \"" + game_object().path() + "\"");
    return;
  }
  // A clip made from its recipe is made here, on the frame, never on the mixer's thread.
  if (clip_) clip_->prepare();
  if (paused_) {
    paused_ = false;
    log(Kind::Unpause, clip_, volume_, main_voice_);
    // A paused main clip resumes where it was. If only one-shots were paused, they resume and the
    // main clip starts below.
    if (main_playing_) return;
  }
  if (!clip_) return;
  // Only a clip already playing is rewound; a stopped one starts from the position set_time gave
  // it.
  if (main_playing_) position_ = 0;
  if (position_ >= clip_->length()) position_ = 0;
  main_playing_ = true;
  // The first advance after play only clears this flag, so the sound begins at its set position
  // and not one frame in.
  main_fresh_ = true;
  main_voice_ = system_ ? system_->next_voice_id() : 0;
  log(Kind::Play, clip_, volume_, main_voice_);
}

void AudioSource::play_one_shot(AudioClipPtr clip, float volume_scale) {
  if (!clip) return;
  if (!game_object().active_in_hierarchy()) {
    Log::warn("cannot play the audio source of the inactive object \"" + game_object().path() + "\"");
    return;
  }
  clip->prepare();
  OneShot shot;
  shot.id = system_ ? system_->next_voice_id() : 0;
  shot.clip = std::move(clip);
  shot.volume_scale = std::isnan(volume_scale) ? 0.f : std::clamp(volume_scale, 0.f, 1.f);
  log(Kind::OneShot, shot.clip, volume_ * shot.volume_scale, shot.id);
  one_shots_.push_back(std::move(shot));
}

void AudioSource::pause() {
  if (!sounding() || paused_) return;
  paused_ = true;
  log(Kind::Pause, clip_, volume_, main_voice_);
}

void AudioSource::unpause() {
  if (!paused_) return;
  paused_ = false;
  log(Kind::Unpause, clip_, volume_, main_voice_);
}

void AudioSource::stop() {
  // Taken before the state is cleared, so stopping a silent source records no event.
  bool had = sounding();
  main_playing_ = false;
  paused_ = false;
  position_ = 0;
  one_shots_.clear();
  if (had) log(Kind::Stop, clip_, volume_, main_voice_);
}

bool AudioSource::is_playing() const { return sounding() && !paused_ && !held_by_listener(); }

void AudioSource::set_time(double seconds) {
  double length = clip_ ? clip_->length() : 0;
  // The negated test sends NaN to the start as well, along with zero and negative times.
  if (!(seconds > 0) || length <= 0) {
    position_ = 0;
    return;
  }
  // Just inside the end, so a seek to the length does not count as having finished already.
  position_ = std::min(seconds, std::nextafter(length, 0.0));
}

void AudioSource::advance(double unscaled_dt) {
  if (!sounding() || paused_ || held_by_listener()) return;
  // Pitch scales the speed through the clip: 0.02 s at pitch 2 moves 0.04 s. A negative frame time
  // counts as 0.
  double step = std::max(0.0, unscaled_dt) * pitch_;
  if (main_playing_) {
    if (main_fresh_) {
      main_fresh_ = false;
    } else {
      position_ += step;
      double length = clip_ ? clip_->length() : 0;
      if (position_ >= length) {
        if (loop && length > 0) {
          // Keeps the overshoot so loops stay in time: 2.03 in a 2 s clip goes on at 0.03. A step
          // longer than the whole clip wraps correctly too.
          position_ = std::fmod(position_, length);
        } else {
          main_playing_ = false;
          // Back to 0, so the next play starts from the beginning.
          position_ = 0;
          log(Kind::End, clip_, volume_, main_voice_);
        }
      }
    }
  }
  for (auto it = one_shots_.begin(); it != one_shots_.end();) {
    if (it->fresh) {
      it->fresh = false;
    } else {
      // One-shots follow the source's current pitch, even if it changed after they were started.
      it->position += step;
      if (it->position >= it->clip->length()) {
        log(Kind::End, it->clip, volume_ * it->volume_scale, it->id);
        // erase returns the next element, so the increment below must be skipped or one shot would
        // miss its step.
        it = one_shots_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

void AudioSource::on_object_activated() {
  if (play_on_awake && clip_) play();
}

// Ends the one-shots and clears a pause too, so nothing resumes when the object is activated
// again; only play_on_awake starts sound then.
void AudioSource::on_object_deactivated() { stop(); }

void AudioSource::on_component_destroyed() { stop(); }

void AudioSource::describe(DumpFields& out) const {
  out.add("clip", clip_ ? std::string_view(clip_->name()) : std::string_view());
  out.add("playing", is_playing());
  out.add("volume", volume_);
}

}  // namespace platform
