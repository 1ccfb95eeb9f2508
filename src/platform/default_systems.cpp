#include "platform/engine.hpp"
#include "platform/services.hpp"

namespace platform {

// The engine's systems, in the order the frame loop calls them.
void install_default_systems(Engine& engine) {
  engine.add_system<Services>(engine);
}

}  // namespace platform
