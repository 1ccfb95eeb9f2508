#pragma once
// A handle to a running tween, returned by the Tweens factory and set up fluently:
//   Tweens::move(transform, to, 0.8f).set_ease(Ease::OutBack).set_delay(0.15f).on_complete(fn);
// The handle is weak: once the tween has ended it reads as not playing and every call is a no-op.
#include <functional>
#include <memory>

#include "platform/animation/ease.hpp"
#include "platform/animation/tween_core.hpp"

namespace platform {

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

  Tween& set_ease(Ease ease);
  Tween& set_delay(float seconds);
  // count -1 loops for ever; Restart starts each loop from the start value, Yoyo goes back.
  Tween& set_loops(int count, LoopType type = LoopType::Restart);
  // true: real time, so the tween runs at time scale 0 too.
  Tween& set_update(bool unscaled);
  Tween& on_complete(std::function<void()> fn);
  Tween& on_update(std::function<void()> fn);
  Tween& on_step(std::function<void()> fn);

  // Ends the tween; with complete it first jumps to the end and runs its callbacks.
  void kill(bool complete = false);
  void complete() { kill(true); }
  // Running or waiting for its delay.
  bool is_playing() const;
  // Seconds of one loop; 0 for an ended tween.
  float duration() const;
  float elapsed() const;

  std::shared_ptr<TweenCore> core() const { return core_.lock(); }
  bool operator==(const Tween& o) const { return core() == o.core(); }

 protected:
  std::weak_ptr<TweenCore> core_;
};

}  // namespace platform
