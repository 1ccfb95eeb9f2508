/*
 * Answers for a batch of tweens by asking each handle in turn, and passes waits to the engine's
 * tween system together with a copy of the member list.
 */
#include "platform/animation/tween_group.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/animation/tween_system.hpp"

namespace platform {

bool TweenGroup::all_ended() const {
  for (const Tween& t : members_)
    if (t.is_playing()) return false;
  return true;
}

void TweenGroup::kill_all(bool complete) {
  // Works on a copy, since a completion callback may add to this group and reallocate members_.
  auto copy = members_;
  for (Tween& t : copy) t.kill(complete);
}

void TweenGroup::when_all(std::function<void()> fn, Object* owner) const {
  TweenSystem* sys = Engine::current().system<TweenSystem>();
  if (!sys) {
    Log::error("tweens: no tween system installed; a wait on a tween group never ends");
    return;
  }
  std::optional<Ref<Object>> ref;
  if (owner) ref = Ref<Object>(owner);
  sys->when_all(members_, std::move(fn), ref);
}

}  // namespace platform
