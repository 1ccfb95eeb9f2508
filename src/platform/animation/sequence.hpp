#pragma once
// Tweens and callbacks laid out on one timeline. Made by Tweens::sequence(); a tween placed in
// a sequence stops running by itself and plays when the sequence reaches it. Children's loops
// count, endless ones play once. A sequence dies silently when any child's target is freed.
#include <functional>

#include "platform/animation/tween.hpp"

namespace platform {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<TweenCore>& core) : Tween(core) {}

  // At the current end of the sequence.
  Sequence& append(const Tween& tween);
  // At the same time as the last child added.
  Sequence& join(const Tween& tween);
  Sequence& insert(float at, const Tween& tween);
  Sequence& append_interval(float seconds);
  Sequence& append_callback(std::function<void()> fn);
  Sequence& insert_callback(float at, std::function<void()> fn);

 private:
  void place(double at, const Tween& tween);
};

}  // namespace platform
