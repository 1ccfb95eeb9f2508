#include "platform/core/post_later.hpp"

#include "platform/core/engine.hpp"

namespace platform {

void post_after_frames(Engine& engine, int frames, std::function<void()> fn, std::optional<Ref<Object>> owner) {
  if (frames <= 1) {
    engine.post(std::move(fn), owner);
    return;
  }
  // Each hop is itself a post, so a frame boundary lies between hops.
  engine.post([&engine, frames, fn = std::move(fn), owner]() mutable {
    post_after_frames(engine, frames - 1, std::move(fn), owner);
  }, owner);
}

}  // namespace platform
