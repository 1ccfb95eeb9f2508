#pragma once
// Several tweens waited on together, as an async step waits for a whole batch of animations.
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/animation/tween.hpp"

namespace platform {

class Object;

class TweenGroup {
 public:
  TweenGroup() = default;
  TweenGroup(std::initializer_list<Tween> tweens) : members_(tweens) {}

  void add(const Tween& tween) { members_.push_back(tween); }
  std::size_t size() const { return members_.size(); }
  // Every member has completed or been killed (an empty group has).
  bool all_ended() const;
  void kill_all(bool complete = false);
  // fn runs once, at the end of the tween update in which the last member ended; on the next
  // update if they all ended already. Never if the owner is freed first.
  void when_all(std::function<void()> fn, Object* owner = nullptr) const;

 private:
  std::vector<Tween> members_;
};

}  // namespace platform
