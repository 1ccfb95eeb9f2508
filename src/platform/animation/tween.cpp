/*
 * Forwards each call to the shared TweenCore while it still exists, and otherwise does nothing or
 * returns false or 0.
 */
#include "platform/animation/tween.hpp"

#include <algorithm>

namespace platform {

Tween& Tween::set_ease(Ease ease) {
  if (auto c = core()) c->ease = ease;
  return *this;
}

Tween& Tween::set_delay(float seconds) {
  if (auto c = core()) c->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::set_loops(int count, LoopType type) {
  if (auto c = core()) {
    // Any negative count means endless, and 0 becomes 1, so the core never sees zero loops from
    // here.
    c->loops = count < 0 ? -1 : std::max(1, count);
    c->loop_type = type;
  }
  return *this;
}

Tween& Tween::set_update(bool unscaled) {
  if (auto c = core()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::on_complete(std::function<void()> fn) {
  if (auto c = core()) c->on_complete = std::move(fn);
  return *this;
}

Tween& Tween::on_update(std::function<void()> fn) {
  if (auto c = core()) c->on_update = std::move(fn);
  return *this;
}

Tween& Tween::on_step(std::function<void()> fn) {
  if (auto c = core()) c->on_step = std::move(fn);
  return *this;
}

void Tween::kill(bool complete) {
  auto c = core();
  if (!c || c->dead) return;
  // With a target gone, finish() is skipped, as it would apply values to a freed object; the tween
  // then just ends.
  if (complete && !c->completed && c->targets_alive())
    c->finish();
  c->dead = true;
}

bool Tween::is_playing() const {
  auto c = core();
  return c && !c->dead && !c->completed;
}

float Tween::duration() const {
  auto c = core();
  // One loop only, without the delay or the repeats.
  return c ? static_cast<float>(c->loop_length()) : 0.f;
}

float Tween::elapsed() const {
  auto c = core();
  return c ? static_cast<float>(c->elapsed) : 0.f;
}

}  // namespace platform
