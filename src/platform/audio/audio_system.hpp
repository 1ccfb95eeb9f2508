#pragma once
// Advances every audio source once a frame on unscaled time, keeps the global pause, and tells
// the backend what is sounding (voices) and tests what happened (events).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/core/object.hpp"

namespace platform {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  enum class EventKind { Play, OneShot, Stop, Pause, Unpause, End, ListenerPause, ListenerUnpause };
  struct Event {
    EventKind kind = EventKind::Play;
    std::string object;  // path of the source's object; empty for the listener
    std::string clip;
    double time = 0;     // unscaled time of the frame
    float volume = 0;
    float pitch = 1;
    std::uint64_t voice = 0;
  };
  // One sound being heard now. Ids stay the same for the life of a voice, so a mixer can carry its
  // own state (resampler phase) from frame to frame and seek only when a voice is new.
  struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double position = 0;  // seconds into the clip
    float volume = 1;     // source volume times the one-shot scale; 0 when muted
    float pitch = 1;
    bool loop = false;
    bool one_shot = false;
  };
  // The log keeps the latest events only, so a long session does not grow without end.
  static constexpr std::size_t max_events = 4096;

  void frame_update(float dt, float unscaled_dt) override;

  bool listener_paused() const { return listener_paused_; }
  void set_listener_paused(bool paused, double at_time = 0);

  const std::deque<Event>& events() const { return events_; }
  void clear_events() { events_.clear(); }
  std::vector<Voice> voices() const;
  std::vector<AudioSource*> sources() const;

  // Called by sources.
  void add_source(AudioSource& source);
  void record(Event event);
  std::uint64_t next_voice_id() { return ++last_voice_; }

 private:
  std::vector<Ref<AudioSource>> sources_;
  std::deque<Event> events_;
  bool listener_paused_ = false;
  std::uint64_t last_voice_ = 0;
};

}  // namespace platform
