#pragma once
// Runs every tween once a frame, on game or real time. Tweens keep running while their target is
// inactive and die silently when it is freed. Tweens made during the update (by a callback) first
// move on the next frame, so a zero-length tween never completes inside the call that made it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/animation/tween.hpp"

namespace platform {

class TweenSystem : public EngineSystem {
 public:
  Tween add(std::shared_ptr<TweenCore> core);
  // Tweens whose target is the object or one of its components; returns how many.
  int kill_all(const Object* target, bool complete = false);
  void kill_everything();
  // Tweens playing by themselves (sequence children count with their sequence).
  std::size_t running_count() const;

  // fn runs once, at the end of the update in which the last of the tweens has ended (completed
  // or killed); never inside this call, and never once the owner is freed.
  void when_all(std::vector<Tween> tweens, std::function<void()> fn, std::optional<Ref<Object>> owner);

  void frame_update(float dt, float unscaled_dt) override;

 private:
  struct Wait {
    std::vector<std::weak_ptr<TweenCore>> tweens;
    std::function<void()> fn;
    std::optional<Ref<Object>> owner;
  };
  void sweep();
  void run_waits();

  std::vector<std::shared_ptr<TweenCore>> running_;
  std::vector<std::shared_ptr<TweenCore>> incoming_;
  std::vector<Wait> waits_;
  bool updating_ = false;
};

}  // namespace platform
