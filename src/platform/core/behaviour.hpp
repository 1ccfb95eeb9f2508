#pragma once
// The base of every scripted component: lifecycle hooks, trigger contacts, animation events and
// the delays and repeating waits it owns. Owned waits end silently when the object is deactivated
// or destroyed, and reactivation does not restart them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {

class Collider2D;
struct FrameHookTraits;
struct TimeState;

class Behaviour : public Component {
 public:
  using TimerId = std::uint64_t;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const;
  bool created() const { return created_; }
  bool started() const { return started_; }

  // Game-time delay: never fires in the frame that started it; stopped by time scale 0.
  TimerId delay(float seconds, std::function<void()> fn);
  // Real-time delay: checked once per frame, runs at time scale 0 too.
  TimerId delay_real(float seconds, std::function<void()> fn);
  // First call after first_delay, then every interval; at most once a frame.
  TimerId repeat(float first_delay, float interval, std::function<void()> fn);
  TimerId repeat_real(float first_delay, float interval, std::function<void()> fn);
  // Called once each frame, from the next frame on, until it returns false.
  TimerId every_frame(std::function<bool()> step);
  void cancel(TimerId id);
  void cancel_all_timers();
  bool timer_pending(TimerId id) const;
  int pending_timer_count() const;

  // Animation events call handlers by name; a behaviour may register them or override the hook.
  void add_event_handler(std::string name, std::function<void()> fn);
  virtual void on_animation_event(std::string_view name);

  // Trigger contacts, with the other collider.
  virtual void on_trigger_enter(Collider2D& /*other*/) {}
  virtual void on_trigger_stay(Collider2D& /*other*/) {}
  virtual void on_trigger_exit(Collider2D& /*other*/) {}

 protected:
  Behaviour() { behaviour_ = this; }
  // Runs synchronously the first time the object is active (scene build, creation from a
  // template, or inside the call that activates it).
  virtual void on_created() {}
  // Runs once, just before the first frame call, after the code that made the object returned.
  virtual void on_start() {}
  virtual void on_update() {}
  virtual void on_fixed_update() {}
  virtual void on_late_update() {}
  virtual void on_enabled() {}
  virtual void on_disabled() {}
  virtual void on_destroyed() {}

 public:
  static constexpr double kTimerEpsilon = 1e-9;

 private:
  friend class Engine;
  friend struct FrameHookTraits;
  enum class TimerKind : std::uint8_t { Game, Real, Frame };
  struct Timer {
    TimerId id = 0;
    TimerKind kind = TimerKind::Game;
    bool repeating = false;
    bool dead = false;
    std::uint64_t start_frame = 0;
    double elapsed = 0;  // game time gathered, or the real time it started
    double wait = 0;
    double interval = 0;
    std::function<void()> fn;
    std::function<bool()> step;
  };
  TimerId add_timer(Timer t);
  // Ticks timers_[first] on; the engine has ticked the ones before it, none of them due.
  void tick_timers(std::size_t first = 0);
  // Runs the due timers_[i]; false if that freed this behaviour.
  [[gnu::noinline]] bool run_timer(std::size_t i, const TimeState& time);

  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabled_notified_ = false;  // on_enabled ran without a matching on_disabled
  bool start_queued_ = false;
  bool ticking_ = false;
  bool watched_ = false;  // listed among the engine's timer owners
  bool has_dead_timers_ = false;  // some of timers_ wait to be swept
  std::vector<Timer> timers_;
  std::unordered_map<std::string, std::function<void()>> event_handlers_;
};

}  // namespace platform
