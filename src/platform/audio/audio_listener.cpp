/*
 * Passes the pause flag to the current engine's audio system with the unscaled time; with no
 * engine or system, setting does nothing and paused() is false.
 */
#include "platform/audio/audio_listener.hpp"

#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"

namespace platform {

void AudioListener::set_pause(bool paused) {
  Engine* e = Engine::current_or_null();
  if (!e) return;
  if (AudioSystem* s = e->system<AudioSystem>()) s->set_listener_paused(paused, e->time().unscaled_time);
}

bool AudioListener::paused() {
  Engine* e = Engine::current_or_null();
  AudioSystem* s = e ? e->system<AudioSystem>() : nullptr;
  return s && s->listener_paused();
}

}  // namespace platform
