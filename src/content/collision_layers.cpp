/*
 * Switches off contacts within Fish and within Pickup, leaving every other pairing alone.
 */
#include "content/collision_layers.hpp"

#include "platform/physics/physics_2d.hpp"

namespace content {

void CollisionLayers::configure() {
  platform::Physics2D::ignore_layer_collision(Fish, Fish);
  platform::Physics2D::ignore_layer_collision(Pickup, Pickup);
}

}  // namespace content
