#include "platform/animator_system.hpp"
#include "platform/engine.hpp"
#include "platform/tween_system.hpp"

namespace platform {

// The engine's systems, in the order the frame loop calls them.
void install_default_systems(Engine& engine) {
  engine.add_system<TweenSystem>();
  engine.add_system<AnimatorSystem>();
}

}  // namespace platform
