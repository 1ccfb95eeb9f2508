#pragma once
// Point queries and settings of the current engine's physics world (see PhysicsSystem).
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
};

}  // namespace platform
