/*
 * Lays out child tweens on a sequence's timeline by storing each with its start time. Tweens, gaps
 * and callbacks all become TweenCore children, and last_insert_at remembers the latest start for
 * join(). Calls on an ended sequence do nothing.
 */
#include "platform/animation/sequence.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace platform {

void Sequence::place(double at, const Tween& tween) {
  auto seq = core();
  auto child = tween.core();
  if (!seq || !child || seq->dead) return;
  // A sequence inside itself would make loop_length() recurse without end.
  if (child == seq || child->dead || child->nested) {
    Log::warn("tween sequence: a tween that ended or already sits in a sequence is not added");
    return;
  }
  // An endless child would make the sequence's length infinite.
  if (child->loops < 0) child->loops = 1;
  child->nested = true;
  // A tween that has already run starts over from its beginning when the sequence reaches it.
  child->reset_playhead();
  at = std::max(0.0, at);
  seq->children.push_back({at, child});
  seq->last_insert_at = at;
}

Sequence& Sequence::append(const Tween& tween) {
  // With children ending at 0.5 and 0.8 seconds, the next one starts at 0.8.
  if (auto seq = core()) place(seq->loop_length(), tween);
  return *this;
}

Sequence& Sequence::join(const Tween& tween) {
  if (auto seq = core()) place(seq->last_insert_at, tween);
  return *this;
}

Sequence& Sequence::insert(float at, const Tween& tween) {
  place(at, tween);
  return *this;
}

Sequence& Sequence::append_interval(float seconds) {
  auto seq = core();
  if (!seq || seq->dead) return *this;
  // The gap applies nothing; its duration alone pushes out the end that the next append() uses.
  auto gap = std::make_shared<TweenCore>();
  gap->duration = std::max(0.f, seconds);
  gap->ease = Ease::Linear;
  gap->nested = true;
  double at = seq->loop_length();
  seq->children.push_back({at, gap});
  seq->last_insert_at = at;
  return *this;
}

Sequence& Sequence::append_callback(std::function<void()> fn) {
  if (auto seq = core()) insert_callback(static_cast<float>(seq->loop_length()), std::move(fn));
  return *this;
}

Sequence& Sequence::insert_callback(float at, std::function<void()> fn) {
  auto seq = core();
  if (!seq || seq->dead) return *this;
  auto cb = std::make_shared<TweenCore>();
  cb->nested = true;
  // The function runs when the playhead completes this child.
  cb->on_complete = std::move(fn);
  double pos = std::max(0.0, static_cast<double>(at));
  seq->children.push_back({pos, cb});
  seq->last_insert_at = pos;
  return *this;
}

}  // namespace platform
