#pragma once
// Services answer through Engine::post; the test doubles and stand-ins sometimes answer a few
// frames later still, to show that callers do not count on the very next frame.
#include <functional>
#include <optional>

#include "platform/core/object.hpp"

namespace platform {

class Engine;

// Runs fn at the start of the frame `frames` from now (1 and less: the next frame), not at all if
// the owner is gone by then.
void post_after_frames(Engine& engine, int frames, std::function<void()> fn,
                       std::optional<Ref<Object>> owner = std::nullopt);

}  // namespace platform
