/*
 * Runs the timed callbacks and named event handlers a behaviour owns, and switches its enabled
 * state. The delay, repeat and every_frame calls fill in a Timer and pass it to add_timer, which
 * stores it and lists the owner with the engine. From the engine's frame, tick_timers finds what
 * is due and run_timer calls it. Timers cancelled during a tick are only marked dead and swept
 * afterwards, because callbacks may change the list being walked.
 */
#include "platform/core/behaviour.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace platform {
namespace {
constexpr double kEpsilon = Behaviour::kTimerEpsilon;
// Shared by all behaviours and starting at 1, so 0 never names a timer.
Behaviour::TimerId g_next_timer = 1;
}  // namespace

void Behaviour::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Before creation or while inactive only the flag changes; activate_behaviour reads it later.
  if (!created_ || !game_object().active_in_hierarchy()) return;
  Engine& e = game_object().engine();
  if (on) {
    e.activate_behaviour(*this);
  } else if (enabled_notified_) {
    enabled_notified_ = false;
    on_disabled();
  }
}

bool Behaviour::is_active_and_enabled() const { return enabled_ && game_object().active_in_hierarchy(); }

Behaviour::TimerId Behaviour::add_timer(Timer t) {
  Engine& e = game_object().engine();
  t.id = g_next_timer++;
  t.start_frame = e.time().frame;
  // For a real-time timer elapsed holds the clock reading at its start, not a gathered sum.
  if (t.kind == TimerKind::Real) t.elapsed = e.time().real_time;
  timers_.push_back(std::move(t));
  e.watch_timers(*this);
  return timers_.back().id;
}

Behaviour::TimerId Behaviour::delay(float seconds, std::function<void()> fn) {
  Timer t;
  t.kind = TimerKind::Game;
  t.wait = seconds;
  t.fn = std::move(fn);
  return add_timer(std::move(t));
}

Behaviour::TimerId Behaviour::delay_real(float seconds, std::function<void()> fn) {
  Timer t;
  t.kind = TimerKind::Real;
  t.wait = seconds;
  t.fn = std::move(fn);
  return add_timer(std::move(t));
}

Behaviour::TimerId Behaviour::repeat(float first_delay, float interval, std::function<void()> fn) {
  Timer t;
  t.kind = TimerKind::Game;
  t.repeating = true;
  t.wait = first_delay;
  t.interval = std::max(interval, 0.0f);
  t.fn = std::move(fn);
  return add_timer(std::move(t));
}

Behaviour::TimerId Behaviour::repeat_real(float first_delay, float interval, std::function<void()> fn) {
  Timer t;
  t.kind = TimerKind::Real;
  t.repeating = true;
  t.wait = first_delay;
  t.interval = std::max(interval, 0.0f);
  t.fn = std::move(fn);
  return add_timer(std::move(t));
}

Behaviour::TimerId Behaviour::every_frame(std::function<bool()> step) {
  Timer t;
  t.kind = TimerKind::Frame;
  t.step = std::move(step);
  return add_timer(std::move(t));
}

void Behaviour::cancel(TimerId id) {
  for (Timer& t : timers_)
    if (t.id == id) {
      t.dead = true;
      has_dead_timers_ = true;
    }
}

void Behaviour::cancel_all_timers() {
  if (timers_.empty()) return;
  for (Timer& t : timers_) t.dead = true;
  has_dead_timers_ = true;
  // Clearing now would pull the list from under the running tick; the outermost tick_timers sweeps
  // it instead.
  if (ticking_) return;
  timers_.clear();
  has_dead_timers_ = false;
  if (watched_) game_object().engine().timer_owners_changed_ = true;
}

bool Behaviour::timer_pending(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id && !t.dead; });
}

int Behaviour::pending_timer_count() const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

void Behaviour::tick_timers(std::size_t first) {
  const TimeState& time = game_object().engine().time();
  bool outer = !ticking_;
  ticking_ = true;
  for (std::size_t i = first; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    if (t.dead || t.start_frame == time.frame) continue;
    bool due = false;
    switch (t.kind) {
      case TimerKind::Game:
        t.elapsed += time.delta;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1, yet a 1 second
        // wait must fire on the tenth.
        due = t.elapsed >= t.wait - kEpsilon;
        break;
      case TimerKind::Real:
        due = time.real_time - t.elapsed >= t.wait - kEpsilon;
        break;
      case TimerKind::Frame:
        due = true;
        break;
    }
    if (due && !run_timer(i, time)) return;  // it destroyed its owner: nothing more to touch
  }
  // Only the outermost tick sweeps, since erasing in a nested one would shift the indexes of the
  // outer walk.
  if (outer) {
    ticking_ = false;
    if (has_dead_timers_) {
      has_dead_timers_ = false;
      std::erase_if(timers_, [](const Timer& t) { return t.dead; });
      if (timers_.empty()) game_object().engine().timer_owners_changed_ = true;
    }
  }
}

bool Behaviour::run_timer(std::size_t i, const TimeState& time) {
  Ref<Behaviour> self(this);
  Timer& t = timers_[i];
  if (t.kind == TimerKind::Frame) {
    TimerId id = t.id;
    // Copied, because the callback may add timers and move the list, taking t and its function
    // with it. For the same reason t is not used after the call.
    auto step = t.step;
    bool keep = step();
    if (!self) return false;
    if (!keep) cancel(id);
    return true;
  }
  auto fn = t.fn;
  if (t.repeating) {
    if (t.kind == TimerKind::Game) {
      // The overshoot carries over: wait 1, interval 0.5 and elapsed 1.2 leave 0.2, so the next
      // call comes 0.3 later. At elapsed 1.7 the remaining 0.7 exceeds the interval and is
      // dropped.
      t.elapsed -= t.wait;
      if (t.elapsed >= t.interval) t.elapsed = 0;  // no burst after a long frame
    } else {
      t.elapsed += t.wait;
      if (time.real_time - t.elapsed >= t.interval) t.elapsed = time.real_time;
    }
    t.wait = t.interval;
  } else {
    // Marked before the call, so timer_pending is already false inside the callback.
    t.dead = true;
    has_dead_timers_ = true;
  }
  fn();
  return static_cast<bool>(self);
}

void Behaviour::add_event_handler(std::string name, std::function<void()> fn) {
  event_handlers_[std::move(name)] = std::move(fn);
}

void Behaviour::on_animation_event(std::string_view name) {
  auto it = event_handlers_.find(std::string(name));
  if (it != event_handlers_.end()) {
    // The copy keeps the function alive if it replaces its own handler.
    auto fn = it->second;
    fn();
  }
}

}  // namespace platform
