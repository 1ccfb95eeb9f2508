/*
 * Moves a tween or a whole sequence to a point in time and fires the callbacks passed on the way.
 * advance() adds frame time and calls goto_time(), which works out loop and progress; render()
 * then applies the eased value or, for a sequence, moves the children through their own
 * goto_time(). Time can also run backwards, as yoyo and restarting sequences need, and then no
 * callbacks of that tween fire. A callback may kill the tween, so dead is checked again after the
 * calls that can run one.
 */
#include "platform/animation/tween_core.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace platform {
namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A tween far shorter than a frame must not stall a frame with millions of loop callbacks.
constexpr int kMaxLoopsPerUpdate = 10000;
}  // namespace

double TweenCore::loop_length() const {
  if (!is_sequence) return std::max(0.0, duration);
  double len = 0;
  for (const Child& c : children) len = std::max(len, c.at + c.core->full_length());
  return len;
}

double TweenCore::full_length() const {
  if (loops < 0) return kInfinity;
  // The delay counts once, not per loop: delay 0.5 and 3 loops of 2 seconds make 6.5.
  return std::max(0.0, delay) + loop_length() * loops;
}

bool TweenCore::targets_alive() const {
  // has_target tells a target that was freed from one that was never set.
  if (has_target && !target) return false;
  if (has_owner && !owner) return false;
  for (const Child& c : children)
    if (!c.core->targets_alive()) return false;
  return true;
}

// A tween on a component also counts as bound to the component's game object, and a sequence to
// whatever its children are bound to.
bool TweenCore::binds(const Object* o) const {
  if (!o) return false;
  if (has_target) {
    Object* t = target.get();
    if (t == o) return true;
    if (auto* comp = dynamic_cast<Component*>(t); comp && &comp->game_object() == o) return true;
  }
  for (const Child& c : children)
    if (c.core->binds(o)) return true;
  return false;
}

void TweenCore::advance(double dt) {
  elapsed += dt;
  goto_time(elapsed);
}

void TweenCore::reset_playhead() {
  elapsed = 0;
  started = false;
  completed = false;
  // The lowest value makes the next move count as forward, whatever its time.
  last_time_ = std::numeric_limits<double>::lowest();
  loops_done_ = 0;
  last_loop_ = 0;
  last_s_ = std::numeric_limits<double>::lowest();
  for (Child& c : children) c.core->reset_playhead();
}

void TweenCore::goto_time(double t) {
  if (dead) return;
  t = std::min(t, full_length());
  if (started && t == last_time_) return;  // nothing moved (time scale 0, or a finished child)
  bool forward = t >= last_time_;
  double start = std::max(0.0, delay);
  if (t < start) {
    // Moving back before the start restores the start value. started stays true, so begin does not
    // run again.
    if (!forward && started) render(0, 0, false);
    last_time_ = t;
    completed = false;
    loops_done_ = 0;
    return;
  }
  if (!started) {
    started = true;
    if (begin) begin();
    if (dead) return;
  }
  double u = t - start;
  double len = loop_length();
  long k = 0;
  double f = 1;
  bool done = false;
  int loops_now = 0;
  // Without a length there is nothing to divide by: a finite tween completes at once, and an
  // endless one counts one loop per move.
  if (len <= 0) {
    done = loops > 0;
    k = done ? loops - 1 : 0;
    loops_now = done ? loops : loops_done_ + 1;
  } else {
    // With delay 0.5, length 2 and 3 loops, t = 5 gives n = 2.25, so loop 2 at 0.25. At t = 6.5, n
    // is 3, which is pulled back to loop 2 at its end instead of the start of a fourth loop.
    double n = u / len;
    k = static_cast<long>(std::floor(n));
    f = n - static_cast<double>(k);
    done = loops > 0 && k >= loops;
    if (done) {
      k = loops - 1;
      f = 1;
    }
    loops_now = static_cast<int>(std::min<double>(done ? loops : k, std::numeric_limits<int>::max()));
  }
  double p = (loop_type == LoopType::Yoyo && k % 2 != 0) ? 1 - f : f;
  render(p, k, forward);
  if (dead) return;
  last_time_ = t;
  if (!forward) {
    // The counters follow the playhead back, so playing forward again fires the callbacks again.
    loops_done_ = loops_now;
    completed = done;
    return;
  }
  if (on_update) {
    on_update();
    if (dead) return;
  }
  int budget = kMaxLoopsPerUpdate;
  // Loops over the budget are dropped from the front: after 25000 loops in one move, on_step runs
  // for the last 10000.
  if (loops_now - loops_done_ > budget) loops_done_ = loops_now - budget;
  while (loops_done_ < loops_now) {
    ++loops_done_;
    if (on_step) {
      on_step();
      if (dead) return;
    }
  }
  if (done && !completed) {
    // Set before the callback, so that calling complete() inside it does not run it twice.
    completed = true;
    if (on_complete) on_complete();
  }
}

void TweenCore::render(double progress, long loop_index, bool forward) {
  if (!is_sequence) {
    if (apply) apply(evaluate_ease(ease, static_cast<float>(progress)));
    return;
  }
  double len = loop_length();
  // The ease bends the time of the sequence as a whole; children apply their own on top.
  double s = evaluate_ease(ease, static_cast<float>(progress)) * len;
  if (forward && loop_index > last_loop_) {
    // Finish each loop passed, then step to the next loop's start: a restart rewinds the
    // children, a yoyo turns round at the end it reached.
    long from = std::max(last_loop_, loop_index - 2);
    for (long j = from; j < loop_index && !dead; ++j) {
      bool back_j = loop_type == LoopType::Yoyo && j % 2 != 0;
      bool back_next = loop_type == LoopType::Yoyo && (j + 1) % 2 != 0;
      move_children(back_j ? 0 : len);
      if (!dead) move_children(back_next ? len : 0);
    }
  }
  last_loop_ = loop_index;
  if (!dead) move_children(s);
}

void TweenCore::move_children(double s) {
  if (s >= last_s_) {
    for (std::size_t i = 0; i < children.size() && !dead; ++i) {
      Child c = children[i];  // a callback may append to the sequence
      // Children not reached yet are left alone, so their begin does not run early.
      if (s >= c.at) c.core->goto_time(s - c.at);
    }
  } else {
    // Going back runs in reverse order, so where children share a property the earliest one's
    // value is written last. s - c.at may be negative, which puts the child back at its start.
    for (std::size_t i = children.size(); i-- > 0 && !dead;) {
      Child c = children[i];
      if (c.core->started) c.core->goto_time(s - c.at);
    }
  }
  last_s_ = s;
}

void TweenCore::finish() {
  if (dead) return;
  if (loops >= 0) {
    goto_time(full_length());
  } else {
    // An endless tween ends at the end of the loop it is in.
    if (!started) {
      started = true;
      if (begin) begin();
      if (dead) return;
    }
    double len = loop_length();
    double u = std::max(0.0, last_time_ - std::max(0.0, delay));
    long k = len > 0 ? static_cast<long>(std::floor(u / len)) : 0;
    // An odd yoyo loop runs backwards, so its end is progress 0.
    render(loop_type == LoopType::Yoyo && k % 2 != 0 ? 0 : 1, k, true);
    if (!dead && on_step) on_step();
    if (!dead && !completed) {
      completed = true;
      if (on_complete) on_complete();
    }
  }
  dead = true;
}

}  // namespace platform
