/*
 * Advances the running tweens, sweeps out the ended ones, merges in those added meanwhile and then
 * calls the waits that have come due. While updating_ is set, new tweens go to incoming_, so
 * running_ keeps its size during the loop. Entries leave running_ only in sweep, after the loop is
 * over.
 */
#include "platform/animation/tween_system.hpp"

#include <algorithm>

namespace platform {

Tween TweenSystem::add(std::shared_ptr<TweenCore> core) {
  Tween handle(core);
  if (updating_)
    incoming_.push_back(std::move(core));
  else
    running_.push_back(std::move(core));
  return handle;
}

int TweenSystem::kill_all(const Object* target, bool complete) {
  if (!target) return 0;
  int count = 0;
  // Copies: a completion callback may start or kill tweens.
  std::vector<std::shared_ptr<TweenCore>> all = running_;
  all.insert(all.end(), incoming_.begin(), incoming_.end());
  for (auto& c : all) {
    // A sequence's child is skipped because the sequence itself matches through binds, so it is
    // killed whole and counted once. The dead test matters inside the loop too: an earlier kill's
    // callback may have ended this one.
    if (c->dead || c->nested || !c->binds(target)) continue;
    Tween(c).kill(complete);
    ++count;
  }
  return count;
}

void TweenSystem::kill_everything() {
  for (auto& c : running_) c->dead = true;
  for (auto& c : incoming_) c->dead = true;
}

std::size_t TweenSystem::running_count() const {
  std::size_t n = 0;
  for (auto& c : running_)
    if (!c->dead && !c->nested && !c->completed) ++n;
  for (auto& c : incoming_)
    if (!c->dead && !c->nested && !c->completed) ++n;
  return n;
}

void TweenSystem::when_all(std::vector<Tween> tweens, std::function<void()> fn, std::optional<Ref<Object>> owner) {
  Wait w;
  // Held weakly, so a wait keeps no tween alive; run_waits counts a freed one as ended.
  for (const Tween& t : tweens) w.tweens.push_back(t.core());
  w.fn = std::move(fn);
  w.owner = std::move(owner);
  waits_.push_back(std::move(w));
}

void TweenSystem::frame_update(float dt, float unscaled_dt) {
  updating_ = true;
  std::size_t n = running_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenCore> c = running_[i];
    if (c->dead || c->nested || c->completed) continue;
    if (!c->targets_alive()) {
      c->dead = true;  // silently: the callbacks may reach into what was freed
      continue;
    }
    c->advance(c->unscaled ? unscaled_dt : dt);
  }
  updating_ = false;
  sweep();
  run_waits();
}

void TweenSystem::sweep() {
  std::erase_if(running_, [](const std::shared_ptr<TweenCore>& c) { return c->dead || c->nested || c->completed; });
  for (auto& c : incoming_) running_.push_back(std::move(c));
  incoming_.clear();
}

void TweenSystem::run_waits() {
  if (waits_.empty()) return;
  std::vector<Wait> due;
  std::erase_if(waits_, [&](Wait& w) {
    // With its owner gone the wait is dropped uncalled.
    if (w.owner && !w.owner->alive()) return true;
    for (auto& weak : w.tweens) {
      auto c = weak.lock();
      if (c && !c->dead && !c->completed) return false;
    }
    // Moved out before any callback runs, because fn may call when_all and grow waits_.
    due.push_back(std::move(w));
    return true;
  });
  // Waits added by these callbacks are checked on the next frame.
  for (Wait& w : due)
    if (!w.owner || w.owner->alive()) w.fn();
}

}  // namespace platform
