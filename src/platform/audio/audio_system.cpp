/*
 * Tracks audio sources through weak references and turns their state into a list of voices.
 * Sources register with add_source, frame_update drops the dead ones and advances the rest, and
 * voices() reads the resulting positions. Events go through record into a bounded log.
 */
#include "platform/audio/audio_system.hpp"

#include "platform/audio/audio_source.hpp"

namespace platform {

void AudioSystem::add_source(AudioSource& source) { sources_.emplace_back(source); }

std::vector<AudioSource*> AudioSystem::sources() const {
  std::vector<AudioSource*> out;
  for (const auto& r : sources_)
    if (AudioSource* s = r.get()) out.push_back(s);
  return out;
}

void AudioSystem::frame_update(float /*dt*/, float unscaled_dt) {
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  for (const auto& r : sources_)
    if (AudioSource* s = r.get()) s->advance(unscaled_dt);
}

void AudioSystem::set_listener_paused(bool paused, double at_time) {
  // Setting the same state again logs nothing.
  if (paused == listener_paused_) return;
  listener_paused_ = paused;
  Event e;
  e.kind = paused ? EventKind::ListenerPause : EventKind::ListenerUnpause;
  e.time = at_time;
  record(std::move(e));
}

void AudioSystem::record(Event event) {
  events_.push_back(std::move(event));
  while (events_.size() > max_events) events_.pop_front();
}

std::vector<AudioSystem::Voice> AudioSystem::voices() const {
  std::vector<Voice> out;
  for (const auto& r : sources_) {
    const AudioSource* s = r.get();
    if (!s || !s->is_playing()) continue;
    // A muted source still yields voices, so their ids and positions carry on. Unmuted, volume 0.5
    // with a one-shot scale of 0.5 gives 0.25.
    float gain = s->mute ? 0.f : s->volume();
    if (s->main_playing_) out.push_back({s->main_voice_, s->clip_, s->position_, gain, s->pitch_, s->loop, false});
    for (const auto& shot : s->one_shots_)
      out.push_back({shot.id, shot.clip, shot.position, gain * shot.volume_scale, s->pitch_, false, true});
  }
  return out;
}

}  // namespace platform
