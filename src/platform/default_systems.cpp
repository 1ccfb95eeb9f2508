/*
 * Adds the eight standard systems to an engine, passing the engine itself to the three that are
 * constructed with it.
 */
#include "platform/animation/animator_system.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/graphics/particle_driver.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/services/services.hpp"
#include "platform/animation/tween_system.hpp"

namespace platform {

// The engine's systems, in the order the frame loop calls them.
void install_default_systems(Engine& engine) {
  // Moving a line changes which systems see another's results in the same frame and which see them
  // a frame later.
  engine.add_system<PhysicsSystem>();
  engine.add_system<AnimatorSystem>();
  engine.add_system<TweenSystem>();
  engine.add_system<LayoutSystem>(engine);
  engine.add_system<EventSystem>(engine);
  engine.add_system<ParticleDriver>();
  engine.add_system<AudioSystem>();
  engine.add_system<Services>(engine);
}

}  // namespace platform
