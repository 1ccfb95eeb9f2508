#include "platform/audio_system.hpp"
#include "platform/engine.hpp"
#include "platform/event_system.hpp"
#include "platform/particle_driver.hpp"
#include "platform/physics_system.hpp"
#include "platform/tween_system.hpp"

namespace platform {

// The engine's systems, in the order the frame loop calls them.
void install_default_systems(Engine& engine) {
  engine.add_system<TweenSystem>();
  engine.add_system<EventSystem>(engine);
  engine.add_system<ParticleDriver>();
  engine.add_system<AudioSystem>();
  engine.add_system<PhysicsSystem>();
}

}  // namespace platform
