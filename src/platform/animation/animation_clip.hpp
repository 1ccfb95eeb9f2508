#pragma once
// An animation clip as the animator plays it: a name, a length, whether it loops, the events it
// raises at clip times (a handler name sent to the object) and keyed values: callbacks at clip
// times that set what the clip changes (the sprite, its flip). Events and keys are kept in time
// order; at the same time keys come first, so a handler sees the new picture.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameObject;

struct AnimationEvent {
  float time = 0;
  std::string handler;
};

struct AnimationKey {
  float time = 0;
  std::function<void(GameObject&)> apply;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool looping = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool looping() const { return looping_; }

  // Times are clamped into the clip; an event at the length is the clip's end event.
  AnimationClip& add_event(float time, std::string handler);
  AnimationClip& add_end_event(std::string handler) { return add_event(length_, std::move(handler)); }
  AnimationClip& add_key(float time, std::function<void(GameObject&)> apply);

  const std::vector<AnimationEvent>& events() const { return events_; }
  const std::vector<AnimationKey>& keys() const { return keys_; }

 private:
  float clamp_time(float t) const;

  std::string name_;
  float length_ = 0;
  bool looping_ = false;
  std::vector<AnimationEvent> events_;
  std::vector<AnimationKey> keys_;
};

}  // namespace platform
