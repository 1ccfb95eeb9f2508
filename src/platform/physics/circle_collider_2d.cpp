/*
 * Builds a circle as a round shape whose two end points coincide at the placed offset.
 */
#include "platform/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider2D::build_shape(const Shape2D::Frame& frame, Shape2D& out) const {
  Vec2 c = frame.apply(offset);
  float r = std::fabs(radius) * std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
  out.set_round(c, c, r);
}

}  // namespace platform
