#pragma once
// The timeline behind a tween or a sequence. Game code holds Tween handles, never this; the
// tween system owns the running ones and a sequence owns its children.
//
// The playhead is moved to absolute times (goto_time), so the same code runs a tween alone, a
// child inside a sequence, restart and yoyo loops, and the rewind a restarting sequence makes.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/animation/ease.hpp"
#include "platform/core/object.hpp"

namespace platform {

enum class LoopType { Restart, Yoyo };

class TweenCore {
 public:
  // --- settings
  double duration = 0;  // one loop of a plain tween; a sequence computes its own
  double delay = 0;
  int loops = 1;        // -1: endless
  LoopType loop_type = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  bool is_sequence = false;

  // The tween dies silently, without callbacks, once its target or owner is freed.
  Ref<Object> target;
  bool has_target = false;
  Ref<Object> owner;
  bool has_owner = false;

  std::function<void()> begin;              // takes the start value when the tween first plays
  std::function<void(float)> apply;         // eased progress, 0 at the start value, 1 at the end
  std::function<void()> on_update;
  std::function<void()> on_step;            // each finished loop, the last one too
  std::function<void()> on_complete;

  struct Child {
    double at = 0;
    std::shared_ptr<TweenCore> core;
  };
  std::vector<Child> children;
  double last_insert_at = 0;  // where join() puts the next child

  // --- state
  double elapsed = 0;  // playhead of a tween that runs by itself
  bool started = false;
  bool completed = false;
  bool dead = false;
  bool nested = false;  // owned by a sequence

  // One loop, without the delay.
  double loop_length() const;
  // Delay plus every loop; infinite for endless loops.
  double full_length() const;
  bool targets_alive() const;
  // The target is o, or a component of o; for a sequence, any child's.
  bool binds(const Object* o) const;

  void advance(double dt);
  // Moves the playhead to t (seconds from the tween's own start, delay included). Moving forward
  // runs the callbacks it passes; moving back only sets values.
  void goto_time(double t);
  // Jumps to the end, running the callbacks on the way, and ends the tween.
  void finish();
  // Back to the state before its first update, keeping its settings.
  void reset_playhead();

 private:
  void render(double progress, long loop_index, bool forward);
  void move_children(double s);

  double last_time_ = std::numeric_limits<double>::lowest();
  int loops_done_ = 0;
  long last_loop_ = 0;
  double last_s_ = std::numeric_limits<double>::lowest();
};

}  // namespace platform
