#pragma once
// Point queries and settings of the current engine's physics world (see PhysicsSystem).
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class Collider2D;

class Physics2D {
 public:
  static constexpr int all_layers = ~0;

  // The collider drawn on top that contains the point, or none.
  static Collider2D* overlap_point(Vec2 point, int layer_mask = all_layers);
  // A ray of zero length at the point: the same answer as overlap_point.
  static Collider2D* raycast_point(Vec2 point, int layer_mask = all_layers);
  // Every collider containing the point, the one drawn on top first.
  static std::vector<Collider2D*> overlap_point_all(Vec2 point, int layer_mask = all_layers);

  static Vec2 gravity();
  static void set_gravity(Vec2 g);

  // The layer matrix, shared by every physics world: whether colliders on layers a and b make
  // contacts with each other (both ways). Every pair of layers does until told otherwise.
  // Layers outside 0..31 always do.
  static void ignore_layer_collision(int a, int b, bool ignore = true);
  static bool get_ignore_layer_collision(int a, int b);
  // The layers that a layer reports to, one bit each (1 << layer).
  static std::uint32_t layers_reported_by(int layer);
};

}  // namespace platform
